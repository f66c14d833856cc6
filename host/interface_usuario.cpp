/*
 * Puts messages, questions and dialogs before the operator, or writes them to standard error when
 * nobody is there to answer. criarInterfaceUsuario chooses between the two forms, so callers work
 * with the common interface and need not know which one they have. The text form does not wait for
 * input.
 */
#include "interface_usuario.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QTextStream>
#include <QThread>

namespace pesagem {

void InterfaceUsuarioQt::mensagem(const QString& titulo, const QString& texto, TipoMensagem tipo) {
    const auto icone = tipo == TipoMensagem::Erro    ? QMessageBox::Critical
                       : tipo == TipoMensagem::Aviso ? QMessageBox::Warning
                                                     : QMessageBox::Information;
    QMessageBox caixa(icone, titulo, texto, QMessageBox::Ok, pai_);
    caixa.exec();
}

bool InterfaceUsuarioQt::pergunta(const QString& titulo, const QString& texto) {
    // No is the default button, so a stray Enter does not confirm.
    return QMessageBox::question(pai_, titulo, texto, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

bool InterfaceUsuarioQt::perguntaGrande(const QString& titulo, const QString& texto) {
    QMessageBox caixa(QMessageBox::Question, titulo, texto, QMessageBox::Yes | QMessageBox::No,
                      pai_);
    caixa.setDefaultButton(QMessageBox::No);
    QFont fonte = caixa.font();
    // A font of 10 points becomes 16. The buttons get it explicitly, along with a minimum size
    // that makes them easy to hit.
    fonte.setPointSizeF(fonte.pointSizeF() * 1.6);
    caixa.setFont(fonte);
    for (QAbstractButton* b : caixa.buttons()) {
        b->setFont(fonte);
        b->setMinimumSize(180, 72);
    }
    return caixa.exec() == QMessageBox::Yes;
}

void InterfaceUsuarioQt::formulario(QDialog& janela, const QString&) { janela.exec(); }

void InterfaceUsuarioQt::beep(bool) { QApplication::beep(); }

void InterfaceUsuarioQt::processarEventos() { QCoreApplication::processEvents(); }

// Keeps the screen alive while it waits, so slots and timers can run, and change the caller's
// state, before it returns.
void InterfaceUsuarioQt::esperar(int milissegundos) {
    if (milissegundos <= 0) return;
    QDeadlineTimer prazo(milissegundos);
    while (!prazo.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(prazo.remainingTime()));
        // processEvents returns as soon as nothing is pending; this pause keeps the loop from
        // occupying the processor until the deadline.
        QThread::msleep(1);
    }
}

void InterfaceUsuarioTexto::mensagem(const QString& titulo, const QString& texto, TipoMensagem) {
    QTextStream(stderr) << "[" << titulo << "] " << QString(texto).replace('\r', '\n') << Qt::endl;
}

// The dialog is not run; its title and the given text are written instead.
void InterfaceUsuarioTexto::formulario(QDialog& janela, const QString& texto) {
    mensagem(janela.windowTitle(), texto, TipoMensagem::Informacao);
}

// Answers No at once, the same as the default button on the screen.
bool InterfaceUsuarioTexto::pergunta(const QString& titulo, const QString& texto) {
    QTextStream(stderr) << "[" << titulo << "] " << texto << " -> "
                        << QCoreApplication::translate("pesagem::InterfaceUsuarioTexto", "Não")
                        << Qt::endl;
    return false;
}

// Only the exact value "1" counts; "true" or "yes" leaves the windows on.
bool rodandoSemOperador() { return qEnvironmentVariable("PESAGEM_SEM_OPERADOR") == "1"; }

std::unique_ptr<InterfaceUsuario> criarInterfaceUsuario(QWidget* pai) {
    if (rodandoSemOperador()) return std::make_unique<InterfaceUsuarioTexto>();
    return std::make_unique<InterfaceUsuarioQt>(pai);
}

}  // namespace pesagem
