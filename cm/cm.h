// The custom control framework: registry and models, property lists,
// design units and placement, control creation.
#pragma once

#include "cm/cm_types.h"
#include "cm/create.h"
#include "cm/design.h"
#include "cm/prop_store.h"
#include "cm/props.h"
#include "cm/registry.h"
