#pragma once
// The label the station printed for its last weighed side, drawn for the screen's preview.
#include <QImage>
#include <QStringList>

namespace pesagem {

struct PreviaLado {
    QString descricao;  // the side and the layout, for the dialog's title line
    int idLayout = 0;
    QImage imagem;              // as pesagem-abate etiqueta previa draws it
    QStringList naoDesenhados;  // the ZPL commands not drawn
    QStringList mensagens;      // what the label step said while generating it
};

}  // namespace pesagem
