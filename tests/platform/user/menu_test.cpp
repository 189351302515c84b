// menu_test.cpp
