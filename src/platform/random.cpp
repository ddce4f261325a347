#include "random.h"

int ClockRandom::Next()
{
    state_ = state_ * 214013u + 2531011u;
    return int((state_ >> 16) & 0x7fffu);
}
