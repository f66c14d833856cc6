#pragma once
// A label job caught on its way to the printer and drawn: the station's own generation writes to
// files of a temporary folder instead of the printers' ports, and what it wrote is drawn as the
// printer would print it. The commissioning tool and the weighing screen both preview this way.
#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include "previa_zpl.h"

namespace pesagem {

class TImprimeEtqClass;

class CapturaEtiqueta {
public:
    // The job's register files go to the folder too, and their lines are kept as they are sent.
    explicit CapturaEtiqueta(TImprimeEtqClass& impressao);
    // A port for the job: a file of the folder, named after the printer it stands for.
    QString porta(const QString& nome = QStringLiteral("etiqueta.prn"));
    QByteArray impresso() const;  // what the ports got, in the order they were handed out
    QByteArray registro() const { return registro_; }

private:
    QTemporaryDir pasta_;
    QStringList portas_;
    QByteArray registro_;
};

struct PreviaEtiqueta {
    QString texto;       // what the printer got: UTF-8 where it reads so, the code page otherwise
    bool zpl = false;    // a ZPL label, drawn; else a register layout's lines
    PreviaZpl desenho;   // the ZPL drawn
    QStringList linhas;  // a register layout's lines, or its direct text's, in the code page

    // The label as a picture: the ZPL with a title and what was not drawn under it, or the
    // register layout's lines as text.
    QImage imagem(int idLayout) const;
};

// Throws pesagem::Erro when the job sent nothing.
PreviaEtiqueta desenharEtiqueta(const QByteArray& impresso, const QByteArray& registro,
                                const QString& paginaCodigo);

}  // namespace pesagem
