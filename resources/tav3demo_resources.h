// The program's resource table, compiled by rcc from tav3demo.rc. The
// program hands it to the toolkit at start-up (tk_resources_use).
#pragma once

#include "toolkit/tk_resources.h"

extern const tk_resource_table tav3demo_resources;
