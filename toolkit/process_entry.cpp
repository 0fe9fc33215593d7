// The process entry of the program: the toolkit owns main().
#include "toolkit/tk_app.h"

int main(int argc, char** argv)
{
    app_main(argc, argv);
    return 0;
}
