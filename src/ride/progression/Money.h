#pragma once
#include <cstdint>

// Balances and prices are 32-bit; sums of them never wrap.
namespace Money {

// balance + amount, held to the 32-bit range.
int32_t Add(int32_t balance, int64_t amount);
// A balance after a change: held to the 32-bit range, and a payment (a negative change) never
// takes it below zero.
int32_t Change(int32_t balance, int32_t amount);
// A cash figure computed as a float, to the nearest whole amount (halves to the even neighbour),
// held to the 32-bit range.
int32_t FromFloat(float cash);

}  // namespace Money
