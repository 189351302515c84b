// input_test.cpp
