# The dial's geometry needs a long double with a 64-bit significand (x87
# extended precision): with a double alone some hands end one pixel off.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
#include <cfloat>
static_assert(LDBL_MANT_DIG >= 64, "long double is narrower than 64 bits of significand");
int main() { return 0; }
]] SHUTDOWN_HAS_EXTENDED_LONG_DOUBLE)
if(NOT SHUTDOWN_HAS_EXTENDED_LONG_DOUBLE)
    message(FATAL_ERROR
        "This compiler's long double has fewer than 64 significand bits; the dial's hands "
        "would be drawn one pixel off. Use GCC or Clang on x86 or x86-64, or MinGW-w64.")
endif()
