// static_test.cpp
