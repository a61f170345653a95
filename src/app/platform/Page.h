#pragma once

#include <QString>

#include <functional>

// The program as a web page. In a browser the window is the page: its
// address may name a lesson, its tab shows the window's title, and the
// files the program keeps (its settings) live in the browser's storage
// between visits. Elsewhere these do nothing.
namespace Page {

// Whether the program runs in a browser.
bool InBrowser();

// The page's address without its query, and the query after "?" (empty
// outside a browser).
QString Address();
QString Query();

// The browser tab's title.
void ShowTitle(const QString& title);

// A file of the program's own file system, restored from the browser's
// storage at start and kept there again when it changes.
void RestoreKeptFile(const QString& path);
void KeepFile(const QString& path);

// Puts a message of the program (a box's text, a word in the status bar)
// into the page's live region, where a screen reader reads it: the canvas
// the window is drawn on holds no text.
void Announce(const QString& text);

// Marks a moment in the page's performance timeline: now, or when the next
// frame is drawn (the window's first frame).
void Mark(const char* name);
void MarkFrame(const char* name);

// Calls `leaving` when the page is closed, reloaded or hidden: a page is
// never told that it ends otherwise.
void WhenLeaving(std::function<void()> leaving);

} // namespace Page
