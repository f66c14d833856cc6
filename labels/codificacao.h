#pragma once
// Text in the workstation's ANSI code page (the installation's code page setting).
#include <QByteArray>
#include <QString>

namespace pesagem {

// A character the code page lacks becomes "?", as Windows writes it.
QByteArray paraPaginaCodigo(const QString& texto, const QString& pagina);
QString dePaginaCodigo(const QByteArray& bytes, const QString& pagina);
// The text as it comes back after going through the code page.
inline QString reduzirPaginaCodigo(const QString& texto, const QString& pagina) {
    return dePaginaCodigo(paraPaginaCodigo(texto, pagina), pagina);
}

}  // namespace pesagem
