#include "desktop/Host.h"
