#pragma once

// Every formatter that a "format" attribute can name.

#include "DataBinding/Client/MonotonicDataFormatters.h"
#include "DataBinding/Client/ScaledDataFormatters.h"
#include "DataBinding/Client/TextDataFormatters.h"
#include "DataBinding/Client/UnitDataFormatters.h"
