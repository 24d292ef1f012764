// What grows and lies on a new world: trees, flowers, deposits and beehives.
#pragma once

void scatterNature();
