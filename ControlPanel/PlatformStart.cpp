/*
 * Queues Qt's messages while the platform starts. Started() then puts the earlier handler back and
 * replays the queue through it, whereas a fatal message makes KeepNote print one line and end the
 * process.
 */
#include "PlatformStart.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Note {
  QtMsgType type;
  QString category, message;
};

// A message handler is a plain function: its state lives here, for the one
// start there is.
std::string program_name;
std::vector<Note> notes;
QtMessageHandler previous = nullptr;
bool watching = false;

void KeepNote(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const QString category = QString::fromUtf8(context.category ? context.category : "");
  if (type != QtFatalMsg) {
    notes.push_back({type, category, message});
    return;
  }
  // The first line of the fatal message serves only when no qt.qpa note was queued before it.
  QString cause = message.section('\n', 0, 0);
  for (const Note& note : notes)
    if (note.category.startsWith("qt.qpa")) {
      cause = note.message;
      break;
    }
  std::fprintf(stderr, "%s: cannot open its windows: %s\n", program_name.c_str(),
               cause.toLocal8Bit().constData());
  std::_Exit(1);  // Qt would abort here
}

}  // namespace

PlatformStart::PlatformStart(std::string program) {
  program_name = std::move(program);
  notes.clear();
  previous = qInstallMessageHandler(KeepNote);
  watching = true;
}

PlatformStart::~PlatformStart() { Started(); }

void PlatformStart::Started() {
  // Lets the destructor follow an explicit call without a second replay.
  if (!watching) return;
  watching = false;
  // Restored before the replay: KeepNote would otherwise add to notes while the loop walks it.
  qInstallMessageHandler(previous);
  for (const Note& note : notes) {
    const QByteArray category = note.category.toUtf8();
    const QMessageLogContext context(nullptr, 0, nullptr, category.isEmpty() ? nullptr : category.constData());
    qt_message_output(note.type, context, note.message);
  }
  notes.clear();
}
