#pragma once
// Everything below the widgets that shows something, asks something, sounds, waits or reads the
// local clock goes through this interface: the screen is given one. The Qt one shows real boxes;
// tests record what was shown and answer as they are told.
#include <QDateTime>
#include <QString>
#include <memory>

class QDialog;
class QWidget;

namespace pesagem {

enum class TipoMensagem { Informacao, Aviso, Erro };

class InterfaceUsuario {
public:
    virtual ~InterfaceUsuario() = default;
    // A modal box with one OK button.
    virtual void mensagem(const QString& titulo, const QString& texto, TipoMensagem tipo) = 0;
    // A Yes/No question; true for Yes.
    virtual bool pergunta(const QString& titulo, const QString& texto) = 0;
    // The same with buttons a gloved finger hits on a kiosk's touch screen (No is the default).
    virtual bool perguntaGrande(const QString& titulo, const QString& texto) {
        return pergunta(titulo, texto);
    }
    // A form that the operator reads and closes (the error form, the accounting list); texto is
    // what it shows, for an interface without windows.
    virtual void formulario(QDialog& janela, const QString& texto) = 0;
    virtual void beep(bool erro) = 0;
    // Lets the event loop run once (what the screens do so that a text shows at once).
    virtual void processarEventos() = 0;
    // Waits, letting the event loop run meanwhile.
    virtual void esperar(int milissegundos) = 0;
    virtual QDateTime agora() = 0;  // the local clock
};

// Real boxes over the given parent, QApplication::beep, the system clock.
class InterfaceUsuarioQt : public InterfaceUsuario {
public:
    explicit InterfaceUsuarioQt(QWidget* pai = nullptr) : pai_(pai) {}
    void mensagem(const QString& titulo, const QString& texto, TipoMensagem tipo) override;
    bool pergunta(const QString& titulo, const QString& texto) override;
    bool perguntaGrande(const QString& titulo, const QString& texto) override;
    void formulario(QDialog& janela, const QString& texto) override;
    void beep(bool erro) override;
    void processarEventos() override;
    void esperar(int milissegundos) override;
    QDateTime agora() override { return QDateTime::currentDateTime(); }

private:
    QWidget* pai_;
};

// Unattended running: every box and form goes to standard error with its caption and is answered
// with OK, every question with No.
class InterfaceUsuarioTexto : public InterfaceUsuarioQt {
public:
    void mensagem(const QString& titulo, const QString& texto, TipoMensagem tipo) override;
    bool pergunta(const QString& titulo, const QString& texto) override;
    bool perguntaGrande(const QString& titulo, const QString& texto) override {
        return pergunta(titulo, texto);
    }
    void formulario(QDialog& janela, const QString& texto) override;
};

// True when the host runs the station unattended (PESAGEM_SEM_OPERADOR=1).
bool rodandoSemOperador();
// The interface for windows over pai: the unattended one when the host asked for it.
std::unique_ptr<InterfaceUsuario> criarInterfaceUsuario(QWidget* pai = nullptr);

}  // namespace pesagem
