/*
 * Compares the last byte as unsigned, so a message ending in a multi-byte UTF-8 character gets its
 * full stop too.
 */
#include "ErrorText.h"

namespace sd {

std::string errorBoxText(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + '.';
    return message;
}

} // namespace sd
