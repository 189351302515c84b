// scrollbar_test.cpp
