#pragma once
// The text of one scale-log row: the newest frames first, one per line, with the frames' control
// characters written visibly so that every database can hold them and support can read them.
#include <QString>
#include <QStringList>

namespace pesagem {

// At most this many frames go into one row.
constexpr int kQuadrosLogBalanca = 50;

// Control characters (and DEL) become \xHH with upper-case hex, a backslash becomes \\; every
// other character stays. lerQuadroLog reverses it.
QString quadroParaLog(const QString& quadro);
QString lerQuadroLog(const QString& texto);

// The newest kQuadrosLogBalanca frames, newest first, each followed by a line break; empty when
// there is no frame.
QString textoLogBalanca(const QStringList& quadros);

}  // namespace pesagem
