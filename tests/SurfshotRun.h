#pragma once

#include <QByteArray>
#include <QList>

// The renderer run in this process, as its command line would run it.
struct SurfshotRun {
  int status;
  QByteArray out, err;  // what it printed
};

// arguments: what follows "surfshot" on the command line, as bytes.
SurfshotRun RunSurfshotHere(const QList<QByteArray>& arguments);
