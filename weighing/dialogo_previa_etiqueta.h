#pragma once
// The weighing screen's label preview: the picture of the last weighed side's label, scrolled
// when larger than the screen, with the ZPL commands not drawn and the label step's messages
// under it.
#include <QDialog>

#include "previa_lado.h"

class QLabel;

namespace pesagem {

class DialogoPreviaEtiqueta : public QDialog {
    Q_OBJECT
public:
    explicit DialogoPreviaEtiqueta(const PreviaLado& previa, QWidget* pai = nullptr);
    // What the dialog says in words, for an interface without windows.
    static QString resumo(const PreviaLado& previa);

    QLabel* imagem;         // the label's picture
    QLabel* naoDesenhados;  // the commands not drawn, or that everything was
};

}  // namespace pesagem
