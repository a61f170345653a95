// Outside a browser there is no page.
#include "Page.h"

namespace Page {

bool InBrowser()
{
    return false;
}

QString Address()
{
    return {};
}

QString Query()
{
    return {};
}

void ShowTitle(const QString&)
{
}

void RestoreKeptFile(const QString&)
{
}

void KeepFile(const QString&)
{
}

void Announce(const QString&)
{
}

void Mark(const char*)
{
}

void MarkFrame(const char*)
{
}

void WhenLeaving(std::function<void()>)
{
}

} // namespace Page
