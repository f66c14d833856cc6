#pragma once
// Closes the modal windows that open while a call runs, after letting the test look at each.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace pesagem::teste {

class FechadorModal {
public:
    // inspecionar: sees the window first; the window is closed afterwards if still visible.
    explicit FechadorModal(std::function<void(QWidget*)> inspecionar = {})
        : inspecionar_(std::move(inspecionar)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { verificar(); });
        timer_.start();
    }

    QStringList titulos;  // of every modal window seen, in order
    QStringList textos;   // of every message box seen

private:
    void verificar() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        titulos << w->windowTitle();
        if (auto* caixa = qobject_cast<QMessageBox*>(w)) textos << caixa->text();
        QPointer<QWidget> janela(w);
        if (inspecionar_) inspecionar_(w);
        if (janela && janela->isVisible()) janela->close();
    }

    std::function<void(QWidget*)> inspecionar_;
    QTimer timer_;
};

}  // namespace pesagem::teste
