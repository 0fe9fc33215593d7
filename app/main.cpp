#include "app/task.h"

void app_main(int, char**)
{
    app_prepare();
    tk_app_start(0, task_eh, &app_config);
}
