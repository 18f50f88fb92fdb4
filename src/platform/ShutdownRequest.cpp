#include "ShutdownRequest.h"
