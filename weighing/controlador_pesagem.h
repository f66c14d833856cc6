#pragma once
// The weighing screen's controller: its state and its routines (creation, show, start and stop,
// the next side, the weight capture, the recording, the reversal, the summaries). The view shows
// what it holds and forwards the operator's clicks; tests drive it without widgets.
#include <QDate>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <array>
#include <memory>

#include "calculo_peso.h"
#include "conexao_balanca.h"
#include "consultas_pesagem.h"
#include "estacao_ecotrace.h"
#include "ligacoes_pesagem.h"
#include "situacao_impressoras.h"
#include "vigia_banco.h"

namespace pesagem {

class InterfaceUsuario;
class EtiquetasEstacao;
struct PreviaLado;

// A side the station recorded, as its label step was given it.
struct LadoPesado {
    double idCarcaca = 0;
    QString banda;
    qint64 sequencia = 0;
    QString lote;
    QString cracha;
};

// A side of the waiting list as a confirmation found it: its row in Q_ProxRegistroAbate and what
// names it to the operator. linha -1: the list was empty.
struct LadoEspera {
    int linha = -1;
    QString banda;
    qint64 sequencia = 0;
    bool existe() const { return linha >= 0; }
};

// The weight a confirmation settled on: the net weight recorded, the factor it was deducted with,
// and the scale's reading it came from (0 when none: it is not deducted again for another side).
struct PesoConfirmado {
    double liquido = 0;
    double fator = 0;
    double bruto = 0;
};

// The station's phase: what it waits for and what it does with the carcass on the scale.
enum class Fase {
    Parada,          // not weighing
    EsperandoVazia,  // weighing: the scale must read below the minimum before the next carcass
    Aguardando,      // armed, the scale below the minimum
    Estabilizando,   // armed, a carcass on the scale that has not settled
    Confirmando,     // a settled reading taken as the next side's weight
    Gravando,        // its recording
    Erro,            // a recording failed: weighing stopped until the operator starts again
};

// The status line: the text a phase announces, or a text of its own (a notice or an error).
struct LinhaStatus {
    enum class Tipo { Vazia, Fase, Aviso, Erro };
    Tipo tipo = Tipo::Vazia;
    Fase fase = Fase::Parada;  // Tipo::Fase: the phase whose text it shows
    QString texto;             // Aviso and Erro
};

// What the summary panels show and which one fills the remaining width.
struct ArranjoPaineis {
    enum Painel { Classificacao, Especie, Nomenclatura, Resumo, Tipificacao, Sexo, Quantidade };
    std::array<bool, Quantidade> visivel{};
    std::array<int, Quantidade> largura{220, 183, 187, 0, 167, 210};
    int preenche = -1;  // the panel aligned to fill, -1 for none
};

// The link's side of the screen is its own business: the receiver is a private base.
class ControladorPesagemAbate : public QObject, private ReceptorBalanca {
    Q_OBJECT
    // First in, last out: the link, the label rules and the traceability hooks point into it.
    ConsultasPesagem consultas_;

public:
    ControladorPesagemAbate(db::TDatabase& db, InterfaceUsuario& ui, QObject* pai = nullptr);
    ~ControladorPesagemAbate() override;

    // The screen's named queries: the grids show them, tests look into them.
    ConsultasPesagem& consultas() { return consultas_; }
    const ConsultasPesagem& consultas() const { return consultas_; }

    // Reading is paused: no frame is handed on (stopped, recording, closing, or after a failure).
    bool leituraPausada() const { return pausa_leitura; }
    // Serial frames received since the last recording; the link hands them on only above 4.
    int quadrosSerialDesdeGravacao() const { return vIgnorarInteracoesBufferBalanca; }

    // State of the screen.
    const QDate& dataAbate() const { return dataAbate_; }
    int codigoEmpresa() const { return codigoEmpresa_; }
    const QString& nomeTerminal() const { return nomeTerminal_; }
    // A side was recorded since the refresh timer last read the lists.
    bool confirmouPesagem() const { return confirmouPesagem_; }
    const FatoresPesagem& fatores() const { return fatores_; }
    double tara() const { return tara_; }
    double pesoMinimo() const { return pesoMinimo_; }

    // The parts the screen is made of; the view and tests watch their states and signals.
    ConexaoBalanca& balanca() { return balanca_; }
    const ConexaoBalanca& balanca() const { return balanca_; }
    SituacaoImpressoras& impressoras() { return impressoras_; }
    const QStringList& ladosSemEtiqueta() const { return ladosSemEtiqueta_; }
    EtiquetasEstacao* etiquetas() const { return etiquetas_.get(); }
    VigiaBanco& vigiaBanco() { return vigiaBanco_; }
    const QTimer& timerProximaSequencia() const { return timerProximaSequencia_; }
    EcoTraceEstacao& ecoTrace() { return ecoTrace_; }

    // What the view shows.
    enum class CorPeso { Normal, Amarelo, Verde, Vermelho };
    Fase fase() const { return fase_; }
    const LinhaStatus& status() const { return status_; }
    QString mensagem() const;  // the status line's text, in the active language
    bool mensagemErro() const { return status_.tipo == LinhaStatus::Tipo::Erro; }
    const QString& pesoMostrado() const { return pesoMostrado_; }
    const QString& taraMostrada() const { return taraMostrada_; }
    CorPeso corPeso() const { return corPeso_; }
    const QString& tituloResumo() const { return tituloResumo_; }
    bool gridPrincipalCongelado() const { return gridPrincipalCongelado_; }
    const ArranjoPaineis& paineis() const { return paineis_; }

    // Lifecycle.
    void FormCreate();
    void FormShow();
    void btnIniciarPesagemClick();
    bool pesando() const override { return fase_ != Fase::Parada && fase_ != Fase::Erro; }
    void B_SairClick();
    void FormCloseQuery();

    void exibirMensagem(bool erro, const QString& texto);
    void sinalizarOk();
    void sinalizarErro();
    void ajustarPaineisResumo();

    // Next side and lot.
    void carregarProximaCarcaca();
    void Q_ProxRegistroAbateAfterOpen();
    void TimerProximaSequenciaTimer();
    void abrirResumoLote(double idLote);
    double idLoteResumo() const { return idLoteResumo_; }  // the lot the summaries follow
    void grdPrincipalCellClick(int linha);
    void abrirGridPrincipal();
    // The next page of one of the two day-wide lists (Q_ProxRegistroAbate, Q_GridPrincipal).
    void ampliarLista(db::TQuery& lista);

    // Capture.
    void receberLeitura(const LeituraQuadro& leitura) override;
    void processarPesagem(const LeituraQuadro& leitura);
    void carregarFatorTara();
    QVariant lerParametroPesagem(const QString& coluna);

    // Recording and reversal.
    // The list's current row as a side to record on.
    LadoEspera ladoAtual() const;
    void gravar(const LadoEspera& lado, const PesoConfirmado& peso);
    // Inside the recording's transaction.
    void gravarLogBalanca(const QStringList& frames, double idCarcacaPesagem, double banda);
    void btnEstornarClick();
    double buscarContaCorrente(double idCarcacaPesagem);
    void excluirContaCorrente(double sequencial);

    // The database link lost and back (ligacoes_pesagem.cpp).
    void ligarVigiaBanco();
    void bancoPerdido();
    void bancoRestabelecido();
    void gravacaoInterrompida(double idCarcaca, double peso, bool gravou, bool etiquetou = false);
    // The label step of a stored side (etiquetas_pesagem.cpp): the failure's text, empty when
    // none; a lost connection goes to the caller.
    QString imprimirEtiquetasLado(double idCarcaca, const QString& banda, const QString& cracha,
                                  qint64 sequencia);
    void ligarImpressoras();
    void etiquetaFalhou(const QString& banda, qint64 sequencia, const QString& falha);
    // A recording the lost connection interrupted, told about once the connection is back.
    const std::optional<GravacaoInterrompida>& gravacaoPendente() const {
        return gravacaoPendente_;
    }

    // The label preview of the last side recorded here (previa_lado.cpp).
    const std::optional<LadoPesado>& ultimoLado() const { return ultimoLado_; }
    QString semPreviaEtiqueta() const;  // why there is none now; empty when there is one
    // Generated as the station generates it, into files instead of printers, and undone.
    PreviaLado previaEtiquetaUltimoLado();

signals:
    void estadoMudou();       // caption, colours, displays, status line
    void listasReabertas();   // the grids' queries and the summaries were reopened
    void fecharSolicitado();  // the screen asks to be closed
    void ladoGravado(const QString& lote, qint64 sequencia, const QString& banda, double peso,
                     qint64 idCarcacaPesagem);
    // What the plant's monitoring counts besides (weighing/metricas_pesagem.cpp).
    void gravacaoIniciada();  // a weight confirmed: its recording cycle begins
    void ladoEstornado(qint64 sequencia, const QString& banda);
    void quadroLido(MotivoRecusa recusa);  // each frame read while weighing; Nenhum: a reading

private:
    // Armed: the next settled reading above the minimum is confirmed.
    bool armada() const { return fase_ == Fase::Aguardando || fase_ == Fase::Estabilizando; }
    // The carcass on the scale is weighed again with its next settled reading.
    void armar();
    // The phase and the text it announces on the status line.
    void anunciar(Fase fase);
    Fase fase_ = Fase::Parada;
    LinhaStatus status_;
    double parametro(const QString& coluna) const;
    double pesoAjustado(double bruto, double* fator = nullptr);
    void confirmarEGravar(double bruto);
    PesoConfirmado confirmar(double bruto);
    bool gravarLinha(const PesoConfirmado& peso, double& idCarcaca);
    void prepararLinha(const PesoConfirmado& peso);
    QVariant bloquearLado();
    bool registroExiste(const QVariant& idRegistro);
    int proximoLadoEquivalente();
    void carimbarRegistro(double idCarcaca);
    double linhaProducaoDoLote(double idLote);
    bool registroVinculado(double idCarcaca);
    void mostrarPeso(double pesoLiquido);
    void sairGravacao(bool congelou);
    bool estornarLado(double id, bool ladoA);
    void excluirCarcaca(double id, const QString& data);
    bool retirarBanda(double id, bool ladoA, const QString& data);
    void regravarNoProximoLado(const QString& recusa, PesoConfirmado peso);
    bool regravando_ = false;  // recording again after another station took the side
    bool encerrando_ = false;  // the screen is closing: no frame is read any more
    // The weight recorded for a reading as the list's current side: a weight that goes to another
    // side than the one it was confirmed as is deducted again with that side's factor and tare.
    PesoConfirmado pesoLiquido(double bruto);
    // The list was read after the last recording, or by the timer or the start: the confirmation
    // records on it without reading it again. A recording that stops early leaves it unread.
    bool listaLida_ = false;
    void lerListaEspera();
    // From a confirmation to the end of its recording the summaries wait: the recording reopens
    // the list and refreshes them after its own write; one that stops early refreshes them then.
    bool adiarResumo_ = false;
    std::optional<double> resumoAdiado_;  // the lot whose summaries wait
    // Within one recording the factor and tare read at its confirmation hold for the list's
    // reopening after the write; they are read again there only for another assessor or group.
    bool fatorTaraDoCiclo_ = false;
    QString chaveFatorTara_;  // the assessor and species group they were read for

    QDate dataAbate_;
    int codigoEmpresa_ = 0;
    QString nomeTerminal_;
    bool confirmouPesagem_ = false;
    FatoresPesagem fatores_;  // tipo_fator, fator, k, fator_macho, fator_femea
    double tara_ = 0;
    double pesoMinimo_ = 0;
    ConexaoBalanca balanca_;
    SituacaoImpressoras impressoras_;  // the label printers that stopped answering
    QStringList ladosSemEtiqueta_;     // sides whose label failed, for the operator to reprint
    std::unique_ptr<EtiquetasEstacao> etiquetas_;  // the label rules and their printing
    VigiaBanco vigiaBanco_;  // the database link: its loss, its repair, its state
    QTimer timerProximaSequencia_;
    EcoTraceEstacao ecoTrace_;  // the traceability client and its outbox, when it is on
    QString pesoMostrado_ = QStringLiteral("0.0"), taraMostrada_ = QStringLiteral("0.0");
    CorPeso corPeso_ = CorPeso::Normal;
    QString tituloResumo_;
    bool gridPrincipalCongelado_ = false;
    ArranjoPaineis paineis_;
    double idLoteResumo_ = 0;
    std::optional<GravacaoInterrompida> gravacaoPendente_;
    std::optional<LadoPesado> ultimoLado_;

    db::TDatabase& db_;
    InterfaceUsuario& ui_;
};

}  // namespace pesagem
