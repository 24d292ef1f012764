// One number for the state of the tiles, creatures, buildings, cities and kingdoms, by which two runs are compared.
#pragma once

#include <cstdint>

uint32_t worldChecksum();
