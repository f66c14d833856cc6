<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>pesagem::ConexaoBalanca</name>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a porta de comunicação &quot;%1</source>
        <translation>No fue posible abrir el puerto de comunicación &quot;%1</translation>
    </message>
    <message>
        <source>Porta de Comunicação parametrizada &quot;%1&quot; não existe ou está indisponível.</source>
        <translation>El puerto de comunicación configurado &quot;%1&quot; no existe o no está disponible.</translation>
    </message>
    <message>
        <source>estação %1, empresa %2</source>
        <translation>estación %1, empresa %2</translation>
    </message>
    <message>
        <source>Parâmetros do Terminal não encontrados em PARAMETRO_BALANCA (%1).</source>
        <translation>Parámetros del terminal no encontrados en PARAMETRO_BALANCA (%1).</translation>
    </message>
    <message>
        <source>Nenhuma balança padrão em PARAMETRO_BALANCA_ITEM (%1).</source>
        <translation>Ninguna balanza predeterminada en PARAMETRO_BALANCA_ITEM (%1).</translation>
    </message>
    <message>
        <source>PARAMETRO_BALANCA_ITEM.IP vazio: a balança TCP não tem endereço (%1).</source>
        <translation>PARAMETRO_BALANCA_ITEM.IP vacío: la balanza TCP no tiene dirección (%1).</translation>
    </message>
    <message>
        <source>PARAMETRO_BALANCA_ITEM.IP_PORTA = %1 não é uma porta TCP (1 a 65535) (%2).</source>
        <translation>PARAMETRO_BALANCA_ITEM.IP_PORTA = %1 no es un puerto TCP (1 a 65535) (%2).</translation>
    </message>
</context>
<context>
    <name>pesagem::ControladorPesagemAbate</name>
    <message>
        <source>Atenção! O lado %1 da sequência %2 foi gravado, mas a etiqueta não foi impressa:</source>
        <translation>¡Atención! El lado %1 de la secuencia %2 fue registrado, pero la etiqueta no se imprimió:</translation>
    </message>
    <message>
        <source>sequência %1 lado %2</source>
        <translation>secuencia %1 lado %2</translation>
    </message>
    <message>
        <source>Impressora %1 sem resposta; sem etiqueta, para reimprimir: %2</source>
        <translation>Impresora %1 sin respuesta; sin etiqueta, para reimprimir: %2</translation>
    </message>
    <message>
        <source>Impressora %1 respondendo de novo; reimprima as etiquetas de: %2</source>
        <translation>Impresora %1 respondiendo de nuevo; reimprima las etiquetas de: %2</translation>
    </message>
    <message>
        <source>Banco de dados ocupado por outro processo (%1); a pesagem continua quando ele for liberado.</source>
        <translation>Base de datos ocupada por otro proceso (%1); el pesaje continúa cuando sea liberada.</translation>
    </message>
    <message>
        <source>Banco de dados liberado. A pesagem do %1 não foi gravada; a carcaça é pesada novamente.</source>
        <translation>Base de datos liberada. El pesaje del %1 no fue registrado; el canal se pesa de nuevo.</translation>
    </message>
    <message>
        <source>Banco de dados ocupado por outro processo durante a gravação do lado %1 da sequência %2; nada foi gravado. A pesagem continua quando ele for liberado.</source>
        <translation>Base de datos ocupada por otro proceso durante el registro del lado %1 de la secuencia %2; nada fue registrado. El pesaje continúa cuando sea liberada.</translation>
    </message>
    <message>
        <source>Conexão com o banco de dados perdida (%1); tentando reconectar. A pesagem continua quando ela voltar.</source>
        <translation>Conexión con la base de datos perdida (%1); intentando reconectar. El pesaje continúa cuando vuelva.</translation>
    </message>
    <message>
        <source>Conexão com o banco de dados restabelecida.</source>
        <translation>Conexión con la base de datos restablecida.</translation>
    </message>
    <message>
        <source>lado %1 da sequência %2 (%3 kg)</source>
        <translation>lado %1 de la secuencia %2 (%3 kg)</translation>
    </message>
    <message>
        <source>A pesagem do %1 foi gravada antes da queda da conexão.</source>
        <translation>El pesaje del %1 fue grabado antes de la caída de la conexión.</translation>
    </message>
    <message>
        <source>A pesagem do %1 não foi gravada: a conexão com o banco de dados caiu antes de concluí-la. Pese esta carcaça novamente.</source>
        <translation>El pesaje del %1 no fue grabado: la conexión con la base de datos cayó antes de concluirlo. Pese este canal nuevamente.</translation>
    </message>
    <message>
        <source>Conexão com o banco de dados perdida durante a gravação do lado %1 da sequência %2; ao reconectar a estação diz se ela foi gravada.</source>
        <translation>Conexión con la base de datos perdida durante la grabación del lado %1 de la secuencia %2; al reconectar la estación dice si fue grabada.</translation>
    </message>
    <message>
        <source>Aguardando Pesagem..</source>
        <translation>Esperando Pesaje..</translation>
    </message>
    <message>
        <source>Estabilizando Peso..</source>
        <translation>Estabilizando Peso..</translation>
    </message>
    <message>
        <source>Pesagem Abate</source>
        <translation>Pesaje de Faena</translation>
    </message>
    <message>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation>Error en la Rutina de Pesaje Genérico. Error:</translation>
    </message>
    <message>
        <source>Confirmando Pesagem..</source>
        <translation>Confirmando Pesaje..</translation>
    </message>
    <message>
        <source>Operação não permitida! É necessário informar modo de classificação antes do abate!</source>
        <translation>¡Operación no permitida! ¡Es necesario informar el modo de clasificación antes de la faena!</translation>
    </message>
    <message>
        <source>Parâmetros do Terminal não encontrado para esssa estação (%1) e Empresa (%2)</source>
        <translation>Parámetros del Terminal no encontrados para esta estación (%1) y Empresa (%2)</translation>
    </message>
    <message>
        <source>É Necessário parametrizar a estação de trabalho como balança genérica</source>
        <translation>Es necesario configurar la estación de trabajo como balanza genérica</translation>
    </message>
    <message>
        <source>Deseja estornar a ultima pesagem?</source>
        <translation>¿Desea anular el último pesaje?</translation>
    </message>
    <message>
        <source>Atenção! Não foi possível localizar pesagens realizadas por esta Estação de Trabalho ou não foi realizada nenhuma pesagem.</source>
        <translation>¡Atención! No fue posible encontrar pesajes realizados por esta Estación de Trabajo o no se realizó ningún pesaje.</translation>
    </message>
    <message>
        <source>Atenção! Não foi Localizado a Classificação de Pesagem!</source>
        <translation>¡Atención! ¡No se encontró la Clasificación de Pesaje!</translation>
    </message>
    <message>
        <source>Classificação não encontrada!</source>
        <translation>¡Clasificación no encontrada!</translation>
    </message>
    <message>
        <source>Terminal Utilizado para pesagem DIF!</source>
        <translation>¡Terminal utilizado para pesaje DIF!</translation>
    </message>
    <message>
        <source>Atenção! Problemas ao relacionar o peso com a sequencia do abate!</source>
        <translation>¡Atención! ¡Problemas al relacionar el peso con la secuencia de faena!</translation>
    </message>
    <message>
        <source>Atenção! Problemas ao registrar peso desta carcaça!</source>
        <translation>¡Atención! ¡Problemas al registrar el peso de este canal!</translation>
    </message>
    <message>
        <source>Classificação Pesagem não cadastrada para a empresa selecionada.</source>
        <translation>Clasificación de Pesaje no registrada para la empresa seleccionada.</translation>
    </message>
    <message>
        <source>Peso Confirmado!</source>
        <translation>¡Peso Confirmado!</translation>
    </message>
    <message>
        <source>Registro de abate da sequência %1 não encontrado; nada foi gravado.</source>
        <translation>Registro de faena de la secuencia %1 no encontrado; no se grabó nada.</translation>
    </message>
    <message>
        <source>O lado %1 da sequência %2 já foi pesado em outra estação; nada foi gravado.</source>
        <translation>El lado %1 de la secuencia %2 ya fue pesado en otra estación; no se grabó nada.</translation>
    </message>
    <message>
        <source>Peso miníno inválido para está espécie!</source>
        <translation>¡Peso mínimo inválido para esta especie!</translation>
    </message>
    <message>
        <source>Registro de abate não encontrado ou já pesado; nada foi gravado.</source>
        <translation>Registro de faena no encontrado o ya pesado; no se grabó nada.</translation>
    </message>
    <message>
        <source>Resumo do Lote %1 - %2</source>
        <translation>Resumen del Lote %1 - %2</translation>
    </message>
    <message>
        <source>O peso vai para o lado %1 da sequência %2.</source>
        <translation>El peso va al lado %1 de la secuencia %2.</translation>
    </message>
</context>
<context>
    <name>pesagem::EcoTraceEstacao</name>
    <message>
        <source>Enviando à rastreabilidade: %1 evento(s) pendente(s)...</source>
        <translation>Enviando a la trazabilidad: %1 evento(s) pendiente(s)...</translation>
    </message>
    <message>
        <source>integração ECOTRACE não cadastrada</source>
        <translation>integración ECOTRACE no registrada</translation>
    </message>
    <message>
        <source>%1 pendente(s)</source>
        <translation>%1 pendiente(s)</translation>
    </message>
</context>
<context>
    <name>pesagem::IndicadorLigacoes</name>
    <message>
        <source>IMPRESSORA</source>
        <translation>IMPRESORA</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1: CONECTADA</source>
        <translation>%1: CONECTADA</translation>
    </message>
    <message>
        <source>%1: SEM DADOS há %2</source>
        <translation>%1: SIN DATOS hace %2</translation>
    </message>
    <message>
        <source>%1: DESCONECTADA há %2</source>
        <translation>%1: DESCONECTADA hace %2</translation>
    </message>
    <message>
        <source>%1: PARADA</source>
        <translation>%1: DETENIDA</translation>
    </message>
    <message>
        <source>BALANÇA</source>
        <translation>BALANZA</translation>
    </message>
    <message>
        <source>BANCO DE DADOS</source>
        <translation>BASE DE DATOS</translation>
    </message>
    <message>
        <source>RASTREABILIDADE</source>
        <translation>TRAZABILIDAD</translation>
    </message>
</context>
<context>
    <name>pesagem::InterfaceUsuarioTexto</name>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>pesagem::TAplicacao</name>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
</context>
<context>
    <name>pesagem::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>pesagem::TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>pesagem::TF_PesagemAbateNovo</name>
    <message>
        <source>&amp;Iniciar Pesagem</source>
        <translation>&amp;Iniciar Pesaje</translation>
    </message>
    <message>
        <source>&amp;Parar Pesagem</source>
        <translation>&amp;Detener Pesaje</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Orden Compra</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Pesagem</source>
        <translation>Pesaje</translation>
    </message>
    <message>
        <source>Carcaças Classificadas e não Pesadas</source>
        <translation>Canales Clasificados y no Pesados</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Banda</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Habilitação</source>
        <translation>Habilitación</translation>
    </message>
    <message>
        <source>Carcaças Classificadas e Pesadas</source>
        <translation>Canales Clasificados y Pesados</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Faixa Peso</source>
        <translation>Rango Peso</translation>
    </message>
    <message>
        <source>Cabeças</source>
        <translation>Cabezas</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>KG</source>
        <translation>KG</translation>
    </message>
    <message>
        <source>@</source>
        <translation>@</translation>
    </message>
    <message>
        <source>Qtde.</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Totais</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Pesadas</source>
        <translation>Pesadas</translation>
    </message>
    <message>
        <source>Graxaria</source>
        <translation>Grasería</translation>
    </message>
    <message>
        <source>Restantes</source>
        <translation>Restantes</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>CB</source>
        <translation>CB</translation>
    </message>
    <message>
        <source>KG/CB</source>
        <translation>KG/CB</translation>
    </message>
    <message>
        <source>@/CB</source>
        <translation>@/CB</translation>
    </message>
    <message>
        <source>Resumo do Dia</source>
        <translation>Resumen del Día</translation>
    </message>
    <message>
        <source>Pesagem Abate</source>
        <translation>Pesaje de Faena</translation>
    </message>
    <message>
        <source>Iniciar Pesagem</source>
        <translation>Iniciar Pesaje</translation>
    </message>
    <message>
        <source>&amp;Estornar</source>
        <translation>&amp;Anular</translation>
    </message>
    <message>
        <source>Estornar Ultima Pesagem</source>
        <translation>Anular Último Pesaje</translation>
    </message>
    <message>
        <source>Nenhuma carcaça aguardando pesagem</source>
        <translation>Ningún canal esperando pesaje</translation>
    </message>
    <message>
        <source>Próxima: Lote %1 · Sequência %2 · Banda %3 · %4</source>
        <translation>Próxima: Lote %1 · Secuencia %2 · Lado %3 · %4</translation>
    </message>
    <message>
        <source>%1: totais %2, pesadas %3, graxaria %4, restantes %5</source>
        <translation>%1: totales %2, pesadas %3, grasería %4, restantes %5</translation>
    </message>
    <message>
        <source>Resumo do Dia: totais %1, pesadas %2, graxaria %3, restantes %4</source>
        <translation>Resumen del Día: totales %1, pesadas %2, grasería %3, restantes %4</translation>
    </message>
    <message>
        <source>ERRO: %1</source>
        <translation>ERROR: %1</translation>
    </message>
    <message>
        <source>status: %1</source>
        <translation>estado: %1</translation>
    </message>
    <message>
        <source>gravado: lote %1 sequência %2 banda %3 peso %4 kg carcaça %5</source>
        <translation>grabado: lote %1 secuencia %2 lado %3 peso %4 kg canal %5</translation>
    </message>
    <message>
        <source>tela: %1 (%2x%3)</source>
        <translation>pantalla: %1 (%2x%3)</translation>
    </message>
    <message>
        <source>Não foi possível gravar a imagem da tela em %1</source>
        <translation>No fue posible grabar la imagen de la pantalla en %1</translation>
    </message>
    <message>
        <source>rastreabilidade: %1 evento(s) pendente(s), %2 falharam</source>
        <translation>trazabilidad: %1 evento(s) pendiente(s), %2 fallaron</translation>
    </message>
    <message>
        <source>rastreabilidade: fila de saída ilegível: %1</source>
        <translation>trazabilidad: cola de salida ilegible: %1</translation>
    </message>
    <message>
        <source>rastreabilidade: falhou em todas as tentativas: %1</source>
        <translation>trazabilidad: falló en todos los intentos: %1</translation>
    </message>
</context>
<context>
    <name>pesagem::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <source>Não há impressora instalada; o relatório foi gravado em %1</source>
        <translation>No hay impresora instalada; el informe se grabó en %1</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>pesagem::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>pesagem::TImprimeEtqClass</name>
    <message>
        <source>impressora sem resposta desde %1: %2</source>
        <translation>impresora sin respuesta desde %1: %2</translation>
    </message>
    <message>
        <source>sem etiqueta: %1</source>
        <translation>sin etiqueta: %1</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>O Layout Informado(%1) encontra-se inativo! Por favor, verifique!</source>
        <translation>¡El Diseño Informado(%1) está inactivo! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: </source>
        <translation>Etiqueta no impresa, haga el pesaje nuevamente.Diseño (%1) ! Parámetros: </translation>
    </message>
    <message>
        <source>Total parametros: %1</source>
        <translation>Total parámetros: %1</translation>
    </message>
    <message>
        <source>Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !</source>
        <translation>Error al Imprimir Etiqueta. ¡Verifique el Diseño de Impresión!</translation>
    </message>
    <message>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Diseño de Etiqueta (%1) no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>El campo Comando SQL del Diseño de Etiqueta (%1) está vacío. Por favor verifique.</translation>
    </message>
    <message>
        <source>O campo Código ZPL %1 do Layout Etiqueta (%2) está vazio. Por favor verifique.</source>
        <translation>El campo Código ZPL %1 del Diseño de Etiqueta (%2) está vacío. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! Porta Impressora#1 não informada nos parâmetros da Estação de Trabalho %1</source>
        <translation>¡Atención! Puerto Impresora#1 no informado en los parámetros de la Estación de Trabajo %1</translation>
    </message>
    <message>
        <source>Atenção! Porta Impressora#2 não informada nos parâmetros da Estação de Trabalho %1</source>
        <translation>¡Atención! Puerto Impresora#2 no informado en los parámetros de la Estación de Trabajo %1</translation>
    </message>
    <message>
        <source>É necessário informar o layout de etiqueta na aba &quot;Classificação Final&quot; no programa &quot;Parâmetros Compra de Gado&quot; !</source>
        <translation>¡Es necesario informar el diseño de etiqueta en la pestaña &quot;Clasificación Final&quot; del programa &quot;Parámetros Compra de Ganado&quot;!</translation>
    </message>
    <message>
        <source>O Layout (%1) parametrizado na aba &quot;Classificação Final&quot; no programa &quot;Parâmetros Compra de Gado&quot;, está &quot;Inativo&quot; </source>
        <translation>El Diseño (%1) configurado en la pestaña &quot;Clasificación Final&quot; del programa &quot;Parámetros Compra de Ganado&quot; está &quot;Inactivo&quot; </translation>
    </message>
    <message>
        <source>Pesagem Abate</source>
        <translation>Pesaje de Faena</translation>
    </message>
    <message>
        <source>Verifique a existência do Layout Informado(%1)!</source>
        <translation>¡Verifique la existencia del Diseño Informado(%1)!</translation>
    </message>
    <message>
        <source>Erro ao Imprimir Etiqueta %1</source>
        <translation>Error al Imprimir Etiqueta %1</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>¡Problemas al abrir la conexión con el puerto %1 de la impresora!</translation>
    </message>
    <message>
        <source>Problemas ao acessar o arquivo de impressão &quot;%1&quot;!</source>
        <translation>¡Problemas al acceder al archivo de impresión &quot;%1&quot;!</translation>
    </message>
</context>
<context>
    <name>pesagem::programa::Vigia</name>
    <message>
        <source>tempo limite de %1 s atingido</source>
        <translation>tiempo límite de %1 s alcanzado</translation>
    </message>
    <message>
        <source>a estação não parou %1 s depois do tempo limite; encerrada</source>
        <translation>la estación no se detuvo %1 s después del tiempo límite; terminada</translation>
    </message>
    <message>
        <source>lados gravados: %1</source>
        <translation>lados grabados: %1</translation>
    </message>
</context>
</TS>
