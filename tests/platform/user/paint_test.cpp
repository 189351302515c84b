// paint_test.cpp
