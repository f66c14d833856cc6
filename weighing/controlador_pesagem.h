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

// What the summary panels show and which one fills the remaining width.
struct ArranjoPaineis {
    enum Painel { Classificacao, Especie, Nomenclatura, Resumo, Tipificacao, Sexo, Quantidade };
    std::array<bool, Quantidade> visivel{};
    std::array<int, Quantidade> largura{220, 183, 187, 0, 167, 210};
    int preenche = -1;  // the panel aligned to fill, -1 for none
};

class ControladorPesagemAbate : public QObject, public ConsultasPesagem, public ReceptorBalanca {
    Q_OBJECT
public:
    static inline const QString kIniciar = QStringLiteral("&Iniciar Pesagem");
    static inline const QString kParar = QStringLiteral("&Parar Pesagem");

    ControladorPesagemAbate(db::TDatabase& db, InterfaceUsuario& ui, QObject* pai = nullptr);
    ~ControladorPesagemAbate() override;

    // State of the screen.
    QDate vDataAbate;
    int vCodigoEmpresa = 0;
    QString vNomeTerminal;
    bool Nova_Pesagem = false;
    bool vConfirmouPesagem = false;
    FatoresPesagem fatores;  // tipo_fator, fator, k, fator_macho, fator_femea
    double fator_gravar = 0;
    double vTara = 0;
    double PesoMinimo = 0;
    double Peso_Gravar = 0;
    ConexaoBalanca balanca;  // ComPort, ssClientBalanca, objBalanca, parametroPeriferico, oTruTest
    SituacaoImpressoras impressoras;  // the label printers that stopped answering
    QStringList ladosSemEtiqueta;     // sides whose label failed, for the operator to reprint
    std::unique_ptr<EtiquetasEstacao> etiquetas;  // the label rules and vImpressaoEtq
    VigiaBanco vigiaBanco;  // the database link: its loss, its repair, its state
    QTimer TimerProximaSequencia;
    EcoTraceEstacao ecoTrace;  // DBEcotrace, the client and its datasets, when traceability is on

    // What the view shows.
    QString captionBotao = kIniciar;
    QString mensagem;
    bool mensagemErro = false;
    QString lblPesoLiquido = QStringLiteral("0.0"), lblTara = QStringLiteral("0.0");
    enum class CorPeso { Normal, Amarelo, Verde, Vermelho } corPeso = CorPeso::Normal;
    QString lblResumo;
    bool gridPrincipalCongelado = false;
    ArranjoPaineis paineis;

    // Lifecycle.
    void FormCreate();
    void FormShow();
    void btnIniciarPesagemClick();
    bool pesando() const override { return captionBotao == kParar; }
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
    double idLoteResumo = 0;  // the lot the summaries follow
    void grdPrincipalCellClick(int linha);
    void abrirGridPrincipal();
    // The next page of one of the two day-wide lists (Q_ProxRegistroAbate, Q_GridPrincipal).
    void ampliarLista(db::TQuery& lista);

    // Capture.
    void despacharStringBalanca(const QString& frame) override;
    void processarPesagem(const QString& frame);
    void carregarFatorTara();
    QVariant lerParametroPesagem(const QString& coluna);

    // Recording and reversal.
    void gravarPesagem();
    // Inside the recording's transaction.
    void gravarLogBalanca(const QStringList& frames, double idCarcacaPesagem, double banda);
    void btnEstornarClick();
    double buscarContaCorrente(double idCarcacaPesagem);
    void excluirContaCorrente(double sequencial);

    // The database link lost and back (ligacoes_pesagem.cpp).
    void ligarVigiaBanco();
    void bancoPerdido();
    void bancoRestabelecido();
    void gravacaoInterrompida(double idCarcaca, bool gravou, bool etiquetou = false);
    // The label step of a stored side (etiquetas_pesagem.cpp): the failure's text, empty when
    // none; a lost connection goes to the caller.
    QString imprimirEtiquetasLado(double idCarcaca, const QString& banda, const QString& cracha,
                                  qint64 sequencia);
    void ligarImpressoras();
    void etiquetaFalhou(const QString& banda, qint64 sequencia, const QString& falha);
    std::optional<GravacaoInterrompida> gravacaoPendente;

    // The label preview of the last side recorded here (previa_lado.cpp).
    std::optional<LadoPesado> ultimoLado;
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
    void parametroAtual();  // keeps Q_Parametro on its row
    double parametro(const QString& coluna) const;
    void candidato(double bruto, double tara);
    double pesoAjustado(double bruto);
    void confirmar(double bruto);
    bool gravarLinha(double& idCarcaca);
    void prepararLinha();
    QVariant bloquearLado();
    bool registroExiste(const QVariant& idRegistro);
    int proximoLadoEquivalente();
    void carimbarRegistro(double idCarcaca);
    double linhaProducaoDoLote(double idLote);
    bool registroVinculado(double idCarcaca);
    void mostrarPeso(double pesoLiquido);
    void sairGravacao(bool congelou);
    void regravarNoProximoLado(const QString& recusa);
    bool regravando_ = false;  // recording again after another station took the side
    bool encerrando_ = false;  // the screen is closing: no frame is read any more
    // The scale's reading Peso_Gravar was deducted from: a weight that goes to another side than
    // the one it was confirmed as is deducted again with that side's factor and tare.
    double brutoGravar_ = 0;
    double pesoLiquido(double bruto);
    // From a confirmation to the end of its recording the summaries wait: the recording reopens
    // the list and refreshes them after its own write; one that stops early refreshes them then.
    bool adiarResumo_ = false;
    std::optional<double> resumoAdiado_;  // the lot whose summaries wait
    // Within one recording the factor and tare read at its confirmation hold for the list's
    // reopening after the write; they are read again there only for another assessor or group.
    bool fatorTaraDoCiclo_ = false;
    QString chaveFatorTara_;  // the assessor and species group they were read for

    db::TDatabase& db_;
    InterfaceUsuario& ui_;
};

}  // namespace pesagem
