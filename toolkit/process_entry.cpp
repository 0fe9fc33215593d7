// The process entry of the program: the toolkit owns main(), and the
// program runs on the default host.
#include "toolkit/tk_app.h"
#include "toolkit/tk_host.h"

int main(int argc, char** argv)
{
    tk_host_install(tk_host_defaults());
    app_main(argc, argv);
    return 0;
}
