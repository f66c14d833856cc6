#pragma once
// The scale simulator as the weighing tests run it: a child process on a free loopback port or a
// pseudo-terminal.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace pesagem::teste {

// A free loopback port above 32767, where a signed 16-bit port would have wrapped; -1 if none.
int portaLivre();
// Starts the simulator and returns what it prints for the given kind ("tcp" or "pty"), empty when
// it did not start.
QString iniciarSimulador(QProcess& p, const QStringList& args, const QString& tipo);
// The program's demonstration day of that many animals, its scale on the loopback port given;
// the error output of init-db when it failed, empty otherwise.
QString criarDiaDemo(const QString& url, int animais, int portaBalanca);

}  // namespace pesagem::teste
