// A child for the tests to watch: it runs until its standard input closes.
#include <cstdio>

int main()
{
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}
