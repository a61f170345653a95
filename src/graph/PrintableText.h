#pragma once

#include <string>
#include <string_view>

// Bytes as a student should see them in a message: readable text stays as it
// is, and whatever would not show (control bytes, invisible marks such as a
// byte order mark, bytes that are not UTF-8) is written as \xNN, so that the
// culprit can be seen and named.
std::string PrintableText(std::string_view bytes);
