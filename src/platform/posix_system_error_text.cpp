/*
 * Turns an errno value into the C library's message text.
 */
#include "platform/system_error_text.h"

#include <cstring>

std::string SystemErrorText(int error) {
    return std::strerror(error);
}
