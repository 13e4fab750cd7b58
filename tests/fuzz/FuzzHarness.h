#pragma once

// Every harness feeds the bytes to the same reader the programs use. Built with libFuzzer
// (scripts/fuzz.sh) it is driven by coverage; in the normal build FuzzDriver.cpp runs its
// seeds, the kept regression inputs and a few thousand mutations as a smoke test.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// Small valid inputs (and a few broken ones) built in code: the starting corpus.
std::vector<std::string> FuzzSeeds();
