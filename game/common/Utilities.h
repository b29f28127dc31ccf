#pragma once
#include <cstddef>
#include <string>

// Small random, array and file helpers shared by the screens. Randomness is the C library's
// process-wide generator.

// r = 0..999 from rand(); r when n is 0, 0 when n is -1, else r % n.
int randomInt(int n);
// Reseeds from the millisecond clock, then fills values[0..count-1] with distinct non-zero
// rand() % mod (raw rand() for mod 0). Returns the last raw draw. A request that cannot be
// met (count < 1, or more values than mod offers) fills nothing and returns 0.
int fillDistinctRandomValues(int* values, int count, int mod);
// `rows` rows of `count` values 0..4 (row r starts at r * rows), with no value equal to both
// its left and right neighbours, nor to both the values above and below.
void fillColourGrid(int* values, int count, int rows);
bool isNotInArray(int value, const int* values, int count);
void swap(int& a, int& b);
int minInt(int a, int b);
// First index of the largest (smallest) value; 0 for count <= 1.
int indexOfMax(const int* values, int count);
int indexOfMin(const int* values, int count);
// Per column c (cells r * rows + c): counts[c] = its -1 cells; out = 0 for a -1 cell, else
// the number of -1 cells above it. True when there is any -1 cell.
bool computeFallDistances(const int* grid, int columns, int rows, int* counts, int* out);
// Raw records in the writable path. The read fills the buffer only when the file holds at
// least size * count bytes.
void writeIntsToFile(const std::string& name, const void* data, std::size_t size, std::size_t count);
void getDataFromFile(const std::string& name, void* buffer, std::size_t size, std::size_t count);
