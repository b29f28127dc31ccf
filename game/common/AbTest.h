#pragma once
#include <string>

// A/B test flags and parameters kept in the key-value store.
void setTestFlag(const std::string& name);       // int "test_<name>" = 1
bool isTestFlagSet(const std::string& name);     // int "test_<name>" == 1
// int "test_param_<name>"; when it is 0 and zero is not to be kept, draws the group from the
// local second (2 odd, 1 even) and stores it.
int getTestParam(const std::string& name, bool keepZero);
// The A/B group of the current local second: 2 when odd, 1 when even.
int abGroupOfSecond(int second);
