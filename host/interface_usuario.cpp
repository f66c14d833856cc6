#include "interface_usuario.h"

#include <QApplication>
#include <QDeadlineTimer>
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
    return QMessageBox::question(pai_, titulo, texto, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void InterfaceUsuarioQt::beep(bool) { QApplication::beep(); }

void InterfaceUsuarioQt::processarEventos() { QCoreApplication::processEvents(); }

void InterfaceUsuarioQt::esperar(int milissegundos) {
    if (milissegundos <= 0) return;
    QDeadlineTimer prazo(milissegundos);
    while (!prazo.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(prazo.remainingTime()));
        QThread::msleep(1);
    }
}

void InterfaceUsuarioTexto::mensagem(const QString& titulo, const QString& texto, TipoMensagem) {
    QTextStream(stderr) << "[" << titulo << "] " << QString(texto).replace('\r', '\n') << Qt::endl;
}

bool InterfaceUsuarioTexto::pergunta(const QString& titulo, const QString& texto) {
    QTextStream(stderr) << "[" << titulo << "] " << texto << " -> Não" << Qt::endl;
    return false;
}

}  // namespace pesagem
