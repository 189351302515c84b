// queue_test.cpp
