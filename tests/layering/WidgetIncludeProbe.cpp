// Built against what the program above the platform layer sees: this must fail.
#include <QWidget>
