#pragma once
// The user interface of the tests: records every box, question, form and beep, answers questions
// as told, never waits.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QStringList>

#include "interface_usuario.h"

namespace pesagem::teste {

class InterfaceGravada : public InterfaceUsuario {
public:
    struct Caixa {
        QString titulo, texto;
        TipoMensagem tipo;
    };
    QList<Caixa> caixas;
    QStringList perguntas;
    QList<Caixa> formularios;       // title and text of every form shown
    bool formulariosReais = false;  // tests of a form itself show it for real
    bool respostaPerguntas = true;
    int beepsOk = 0, beepsErro = 0;
    int esperasMs = 0;
    bool esperasReais = false;  // links on real sockets need the waits and the event loop
    QDateTime relogio = QDateTime::currentDateTime();

    void mensagem(const QString& titulo, const QString& texto, TipoMensagem tipo) override {
        caixas.push_back({titulo, texto, tipo});
    }
    bool pergunta(const QString&, const QString& texto) override {
        perguntas << texto;
        return respostaPerguntas;
    }
    void formulario(QDialog& janela, const QString& texto) override {
        formularios.push_back({janela.windowTitle(), texto, TipoMensagem::Informacao});
        if (formulariosReais) janela.exec();
    }
    void beep(bool erro) override { (erro ? beepsErro : beepsOk)++; }
    void processarEventos() override {
        if (esperasReais) QCoreApplication::processEvents();
    }
    void esperar(int ms) override {
        esperasMs += ms;
        for (QDeadlineTimer prazo(ms); esperasReais && !prazo.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QDateTime agora() override { return relogio; }
};

}  // namespace pesagem::teste
