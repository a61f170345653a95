// The program in a browser.
#include "Page.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>

namespace {

// Strings from JavaScript come as UTF-8 in memory the caller frees.
QString TakeString(char* text)
{
    // A null pointer, which StoredFile gives for a missing key, becomes a null string; free()
    // accepts it too.
    const QString string = text ? QString::fromUtf8(text) : QString();
    std::free(text);
    return string;
}

// clang-format off
EM_JS(char*, PageString, (int which), {
    const text = which === 0 ? location.origin + location.pathname : location.search.substring(1);
    return allocateUTF8(text);
});

EM_JS(void, SetPageTitle, (const char* title), {
    document.title = UTF8ToString(title);
});

// Setting textContent shows any markup in the message as plain characters. A page without the
// region ignores the call.
EM_JS(void, AnnounceText, (const char* text), {
    const region = document.getElementById("announcements");
    if (region)
        region.textContent = UTF8ToString(text);
});

EM_JS(void, MarkNow, (const char* name), {
    performance.mark(UTF8ToString(name));
});

// At the next frame, so that what was painted is on the screen by then.
EM_JS(void, MarkAtNextFrame, (const char* name), {
    const mark = UTF8ToString(name);
    requestAnimationFrame(function() { performance.mark(mark); });
});

// Files are kept as base64 text under their path's key.
EM_JS(char*, StoredFile, (const char* key), {
    let value = null;
    try { value = window.localStorage.getItem("bfs-tutor:" + UTF8ToString(key)); } catch (e) {}
    return value === null ? 0 : allocateUTF8(value);
});

// setItem throws when storage is full or barred; the catch lets the program go on with nothing new
// kept.
EM_JS(void, StoreFile, (const char* key, const char* value), {
    try { window.localStorage.setItem("bfs-tutor:" + UTF8ToString(key), UTF8ToString(value)); } catch (e) {}
});
// clang-format on

std::function<void()>& Leaving()
{
    // The browser callbacks are plain function pointers and cannot capture anything, so the
    // function to call lives in this one static object.
    static std::function<void()> leaving;
    return leaving;
}

const char* OnUnload(int, const void*, void*)
{
    // Calling an empty std::function throws, so it is tested first.
    if (Leaving())
        Leaving()();
    return nullptr; // no question to the user
}

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*)
{
    // The event also comes when the page is shown again; only hiding counts. A page hidden and
    // then closed can call the function twice, so it must bear repeating.
    if (event->hidden && Leaving())
        Leaving()();
    return EM_FALSE;
}

} // namespace

namespace Page {

bool InBrowser()
{
    return true;
}

QString Address()
{
    return TakeString(PageString(0));
}

QString Query()
{
    return TakeString(PageString(1));
}

void ShowTitle(const QString& title)
{
    // The temporary UTF-8 bytes live until the end of this statement, long enough for the script
    // to make its own string of them.
    SetPageTitle(title.toUtf8().constData());
}

void RestoreKeptFile(const QString& path)
{
    // The path is the key, so it must be spelt as it was for KeepFile. When nothing is stored, a
    // file already there is left as it is.
    const QString stored = TakeString(StoredFile(path.toUtf8().constData()));
    if (stored.isEmpty())
        return;
    // Opening a file for writing does not create its folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QByteArray::fromBase64(stored.toLatin1()));
}

void KeepFile(const QString& path)
{
    // If the file cannot be opened, the copy stored earlier stays.
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        StoreFile(path.toUtf8().constData(), file.readAll().toBase64().constData());
}

void Announce(const QString& text)
{
    AnnounceText(text.toUtf8().constData());
}

void Mark(const char* name)
{
    MarkNow(name);
}

void MarkFrame(const char* name)
{
    // The name is turned into a script string before the frame is awaited, so the caller's pointer
    // need only last through this call.
    MarkAtNextFrame(name);
}

void WhenLeaving(std::function<void()> leaving)
{
    // There is one slot: a second call replaces the earlier function.
    Leaving() = std::move(leaving);
    emscripten_set_beforeunload_callback(nullptr, OnUnload);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibilityChange);
}

} // namespace Page
