<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta un valor después de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado después de &apos;%1&apos;.</translation>
    </message>
</context>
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
    <name>pesagem::CapturaBalanca</name>
    <message>
        <source>não é um arquivo de captura da balança (a primeira linha deveria ser &quot;%1&quot;)</source>
        <translation>no es un archivo de captura de la balanza (la primera línea debería ser &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>linha %1 da captura não é &quot;milissegundos&lt;TAB&gt;bytes&quot; em ordem</source>
        <translation>la línea %1 de la captura no es &quot;milisegundos&lt;TAB&gt;bytes&quot; en orden</translation>
    </message>
    <message>
        <source>não foi possível ler a captura %1: %2</source>
        <translation>no se pudo leer la captura %1: %2</translation>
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
    <message>
        <source>Nenhum lado pesado por esta estação desde que a tela abriu.</source>
        <translation>Ningún lado pesado por esta estación desde que se abrió la pantalla.</translation>
    </message>
    <message>
        <source>Esta estação não imprime etiqueta na pesagem.</source>
        <translation>Esta estación no imprime etiqueta en el pesaje.</translation>
    </message>
    <message>
        <source>Nenhum layout de etiqueta definido para a pesagem.</source>
        <translation>Ningún formato de etiqueta definido para el pesaje.</translation>
    </message>
    <message>
        <source>Lote %1 · Sequência %2 · Banda %3 · Layout %4</source>
        <translation>Lote %1 · Secuencia %2 · Lado %3 · Formato %4</translation>
    </message>
    <message>
        <source>O layout %1 não gerou etiqueta para este lado.</source>
        <translation>El formato %1 no generó etiqueta para este lado.</translation>
    </message>
    <message>
        <source>Impressora %1 falhou; %2 lado(s) sem etiqueta para reimprimir, o último: %3</source>
        <translation>Impresora %1 falló; %2 lado(s) sin etiqueta para reimprimir, el último: %3</translation>
    </message>
    <message>
        <source>A pesagem está em andamento. Sair mesmo assim?</source>
        <translation>El pesaje está en curso. ¿Salir de todos modos?</translation>
    </message>
    <message>
        <source>Disco cheio: o banco de dados não tem espaço para gravar (%1); a pesagem continua quando houver espaço.</source>
        <translation>Disco lleno: la base de datos no tiene espacio para grabar (%1); el pesaje continúa cuando haya espacio.</translation>
    </message>
    <message>
        <source>Há espaço no disco de novo. A pesagem do %1 não foi gravada; a carcaça é pesada novamente.</source>
        <translation>Hay espacio en el disco de nuevo. El pesaje del %1 no fue registrado; el canal se pesa de nuevo.</translation>
    </message>
    <message>
        <source>Disco cheio: não há espaço para gravar o lado %1 da sequência %2 no banco de dados (%3); nada foi gravado. A pesagem continua quando houver espaço.</source>
        <translation>Disco lleno: no hay espacio para registrar el lado %1 de la secuencia %2 en la base de datos (%3); no se registró nada. El pesaje continúa cuando haya espacio.</translation>
    </message>
</context>
<context>
    <name>pesagem::DeteccaoLayout</name>
    <message>
        <source>a captura não tem um peso estável acima de zero: coloque uma carcaça ou um peso conhecido na balança e capture de novo</source>
        <translation>la captura no tiene un peso estable por encima de cero: coloque una canal o un peso conocido en la balanza y capture de nuevo</translation>
    </message>
    <message>
        <source>os dígitos não dizem onde fica a vírgula (%1 pode ser %2): coloque um peso conhecido na balança, capture de novo e diga qual com --known-weight KG</source>
        <translation>los dígitos no dicen dónde va la coma (%1 puede ser %2): coloque un peso conocido en la balanza, capture de nuevo e indíquelo con --known-weight KG</translation>
    </message>
    <message>
        <source>qualquer valor</source>
        <translation>cualquier valor</translation>
    </message>
    <message>
        <source> ou </source>
        <translation> o </translation>
    </message>
    <message>
        <source>o peso não mudou durante a captura: capture enquanto uma carcaça entra e sai da balança</source>
        <translation>el peso no cambió durante la captura: capture mientras una canal entra y sale de la balanza</translation>
    </message>
    <message>
        <source>variável</source>
        <translation>variable</translation>
    </message>
    <message>
        <source>respostas Tru-Test: início %1, %2 caracteres, %3 decimais</source>
        <translation>respuestas Tru-Test: inicio %1, %2 caracteres, %3 decimales</translation>
    </message>
    <message>
        <source>início %1, %2 caracteres, peso na posição %3 com %4 dígitos e %5 decimais</source>
        <translation>inicio %1, %2 caracteres, peso en la posición %3 con %4 dígitos y %5 decimales</translation>
    </message>
    <message>
        <source>, número da pesagem na posição %1 (%2 com o branco)</source>
        <translation>, número de pesaje en la posición %1 (%2 con el blanco)</translation>
    </message>
    <message>
        <source>, estável com &apos;%1&apos; na posição %2</source>
        <translation>, estable con &apos;%1&apos; en la posición %2</translation>
    </message>
    <message>
        <source>, estável por repetição (%1 leituras iguais)</source>
        <translation>, estable por repetición (%1 lecturas iguales)</translation>
    </message>
    <message>
        <source>, zerada com &apos;%1&apos;</source>
        <translation>, en cero con &apos;%1&apos;</translation>
    </message>
    <message>
        <source>, termina com %1</source>
        <translation>, termina con %1</translation>
    </message>
    <message>
        <source>a estação não consegue ler este formato: a marca de movimento está na posição %1 em mais de um caractere (parado %2; em movimento %3), e nenhum bit desse byte acompanha o movimento; configure o indicador para um formato com um caractere ou um bit de estabilidade</source>
        <translation>la estación no puede leer este formato: la marca de movimiento en la posición %1 tiene más de un carácter (estable %2; en movimiento %3), y ningún bit de ese byte sigue el movimiento; configure el indicador con un formato de un carácter o un bit de estabilidad</translation>
    </message>
    <message>
        <source>nenhuma leitura estável da captura mostra o peso conhecido %1 kg: confira o peso e capture de novo com ele na balança</source>
        <translation>ninguna lectura estable de la captura muestra el peso conocido %1 kg: verifique el peso y capture de nuevo con él en la balanza</translation>
    </message>
    <message>
        <source>com o ponto decimal dos quadros o peso estável lê %1 kg, que não é peso de carcaça: o campo do peso não é este; capture com uma carcaça na balança ou diga o peso com --known-weight KG</source>
        <translation>con el punto decimal de las tramas el peso estable se lee %1 kg, que no es un peso de canal: el campo del peso no es este; capture con una canal en la balanza o indique el peso con --known-weight KG</translation>
    </message>
    <message>
        <source>com este início a estação corta só %1% dos quadros da captura: o caractere %2 não está em todos os quadros</source>
        <translation>con este inicio la estación corta solo el %1% de las tramas de la captura: el carácter %2 no está en todas las tramas</translation>
    </message>
    <message>
        <source>, %1 com o bit 0x%2 do byte na posição %3</source>
        <translation>, %1 con el bit 0x%2 del byte en la posición %3</translation>
    </message>
    <message>
        <source>em movimento</source>
        <translation>en movimiento</translation>
    </message>
    <message>
        <source>estável</source>
        <translation>estable</translation>
    </message>
    <message>
        <source>a estação não consegue ler este formato: as linhas têm de %1 a %2 caracteres, conforme o peso, e a estação só corta quadros de tamanho fixo; configure o indicador para um formato de campos de tamanho fixo</source>
        <translation>la estación no puede leer este formato: sus líneas tienen de %1 a %2 caracteres, según el peso, y la estación solo corta tramas de longitud fija; configure el indicador con un formato de campos de ancho fijo</translation>
    </message>
</context>
<context>
    <name>pesagem::DialogoPreviaEtiqueta</name>
    <message>
        <source>Prévia da Etiqueta</source>
        <translation>Vista Previa de la Etiqueta</translation>
    </message>
    <message>
        <source>Todos os comandos da etiqueta foram desenhados.</source>
        <translation>Todos los comandos de la etiqueta fueron dibujados.</translation>
    </message>
    <message>
        <source>Comandos não desenhados: %1</source>
        <translation>Comandos no dibujados: %1</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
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
    <message>
        <source>, %1 a reenviar</source>
        <translation>, %1 por reenviar</translation>
    </message>
</context>
<context>
    <name>pesagem::EstadoLigacao</name>
    <message>
        <source>parada</source>
        <translation>detenida</translation>
    </message>
    <message>
        <source>conectada</source>
        <translation>conectada</translation>
    </message>
    <message>
        <source>sem dados</source>
        <translation>sin datos</translation>
    </message>
    <message>
        <source>desconectada</source>
        <translation>desconectada</translation>
    </message>
    <message>
        <source>aguardando resposta</source>
        <translation>esperando respuesta</translation>
    </message>
    <message>
        <source>%1 %2 desde %3</source>
        <translation>%1 %2 desde %3</translation>
    </message>
    <message>
        <source>; %1 mudanças desde a linha anterior</source>
        <translation>; %1 cambios desde la línea anterior</translation>
    </message>
    <message>
        <source>impressora</source>
        <translation>impresora</translation>
    </message>
    <message>
        <source>balança</source>
        <translation>balanza</translation>
    </message>
    <message>
        <source>rastreabilidade</source>
        <translation>trazabilidad</translation>
    </message>
    <message>
        <source>banco de dados</source>
        <translation>base de datos</translation>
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
        <source>%1: AGUARDANDO RESPOSTA</source>
        <translation>%1: ESPERANDO RESPUESTA</translation>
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
    <message>
        <source>ligação: %1</source>
        <translation>enlace: %1</translation>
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
    <name>pesagem::NomeEstacao</name>
    <message>
        <source>o nome da estação está vazio</source>
        <translation>el nombre de la estación está vacío</translation>
    </message>
    <message>
        <source>o nome da estação não pode ter &quot;?&quot; nem &quot;ÿ&quot;</source>
        <translation>el nombre de la estación no puede tener &quot;?&quot; ni &quot;ÿ&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; tem menos de 4 caracteres: a estação se chama pela variável ClientName quando ela tem 4 caracteres ou mais, senão pelo nome do computador (%2)</source>
        <translation>&quot;%1&quot; tiene menos de 4 caracteres: la estación toma su nombre de la variable ClientName cuando tiene 4 caracteres o más; si no, del nombre del equipo (%2)</translation>
    </message>
    <message>
        <source>o nome da estação não pode ter caracteres de controle (quebra de linha, tabulação)</source>
        <translation>el nombre de la estación no puede tener caracteres de control (salto de línea, tabulación)</translation>
    </message>
    <message>
        <source>o nome da estação tem %1 caracteres; cabem %2</source>
        <translation>el nombre de la estación tiene %1 caracteres; caben %2</translation>
    </message>
</context>
<context>
    <name>pesagem::PreviaEtiqueta</name>
    <message>
        <source>O layout não gerou etiqueta.</source>
        <translation>El formato no generó etiqueta.</translation>
    </message>
    <message numerus="yes">
        <source>Layout %1: %n etiqueta(s), tudo desenhado</source>
        <translation>
            <numerusform>Formato %1: %n etiqueta, todo dibujado</numerusform>
            <numerusform>Formato %1: %n etiquetas, todo dibujado</numerusform>
        </translation>
    </message>
    <message>
        <source>Layout %1: comandos não desenhados:</source>
        <translation>Formato %1: comandos no dibujados:</translation>
    </message>
</context>
<context>
    <name>pesagem::PreviaZpl</name>
    <message>
        <source>fora do código</source>
        <translation>fuera del código</translation>
    </message>
    <message>
        <source>dígito verificador UCC</source>
        <translation>dígito de control UCC</translation>
    </message>
</context>
<context>
    <name>pesagem::ServicoMetricas</name>
    <message>
        <source>métricas em http://%1/metrics</source>
        <translation>métricas en http://%1/metrics</translation>
    </message>
    <message>
        <source>métricas desligadas: %1</source>
        <translation>métricas desactivadas: %1</translation>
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
    <name>pesagem::TBalanca</name>
    <message>
        <source>fim errado</source>
        <translation>final incorrecto</translation>
    </message>
    <message>
        <source>quadro longo demais</source>
        <translation>trama demasiado larga</translation>
    </message>
    <message>
        <source>quadro curto demais</source>
        <translation>trama demasiado corta</translation>
    </message>
    <message>
        <source>quadro incompleto: o seguinte começou dentro dele</source>
        <translation>trama incompleta: la siguiente empezó dentro de ella</translation>
    </message>
    <message>
        <source>campo de peso inválido</source>
        <translation>campo de peso no válido</translation>
    </message>
    <message>
        <source>campo transbordado: passa do fim do quadro</source>
        <translation>campo desbordado: pasa del final de la trama</translation>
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
    <message>
        <source>Prévia da E&amp;tiqueta</source>
        <translation>Vista Previa E&amp;tiqueta</translation>
    </message>
    <message>
        <source>A etiqueta do último lado pesado, como foi impressa</source>
        <translation>La etiqueta del último lado pesado, tal como se imprimió</translation>
    </message>
    <message>
        <source>sem etiqueta, para reimprimir: %1</source>
        <translation>sin etiqueta, para reimprimir: %1</translation>
    </message>
    <message>
        <source>Nenhum lote acompanhado para o extrato.</source>
        <translation>Ningún lote seguido para el extracto.</translation>
    </message>
    <message>
        <source>Sem operador o extrato vai para a pasta da configuração (reports/folder), que não está definida.</source>
        <translation>Sin operador el extracto va a la carpeta de la configuración (reports/folder), que no está definida.</translation>
    </message>
    <message>
        <source>Extrato do lote %1</source>
        <translation>Extracto del lote %1</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Extrato do lote %1 gravado em %2</source>
        <translation>Extracto del lote %1 grabado en %2</translation>
    </message>
    <message>
        <source>E&amp;xtrato do Lote</source>
        <translation>E&amp;xtracto del Lote</translation>
    </message>
    <message>
        <source>Grava o extrato do lote acompanhado (PDF)</source>
        <translation>Graba el extracto del lote seguido (PDF)</translation>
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
    <message>
        <source>%1 lado(s) sem etiqueta, o último: %2</source>
        <translation>%1 lado(s) sin etiqueta, el último: %2</translation>
    </message>
    <message>
        <source>A consulta do Layout Etiqueta (%1) não retornou nenhuma linha; nenhuma etiqueta impressa. Parâmetros: %2</source>
        <translation>La consulta del Layout Etiqueta (%1) no devolvió ninguna fila; ninguna etiqueta impresa. Parámetros: %2</translation>
    </message>
    <message>
        <source>O servidor de nomes não respondeu a tempo: o endereço da impressora %1 não foi encontrado</source>
        <translation>El servidor de nombres no respondió a tiempo: no se encontró la dirección de la impresora %1</translation>
    </message>
</context>
<context>
    <name>pesagem::db::Configuracao</name>
    <message>
        <source>O arquivo de configuração indicado em PESAGEM_CONFIG não existe: %1</source>
        <translation>El archivo de configuración indicado en PESAGEM_CONFIG no existe: %1</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo de configuração %1</source>
        <translation>No se pudo leer el archivo de configuración %1</translation>
    </message>
    <message>
        <source>%1: seção desconhecida [%2] (a conhecida mais próxima é [%3])</source>
        <translation>%1: sección desconocida [%2] (la conocida más cercana es [%3])</translation>
    </message>
    <message>
        <source>%1: chave desconhecida %2 (a conhecida mais próxima é %3)</source>
        <translation>%1: clave desconocida %2 (la conocida más cercana es %3)</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo de configuração %1: %2</source>
        <translation>No se pudo leer el archivo de configuración %1: %2</translation>
    </message>
    <message>
        <source>O arquivo de configuração %1 não é texto (UTF-8)</source>
        <translation>El archivo de configuración %1 no es texto (UTF-8)</translation>
    </message>
    <message>
        <source>Ele só pode ser lido pelo grupo pesagem. Indique outro arquivo de configuração em PESAGEM_CONFIG (PESAGEM_CONFIG=/dev/null: nenhum, só o ambiente e os padrões), ou entre no grupo (como root: adduser %1 pesagem; vale na próxima sessão).</source>
        <translation>Solo el grupo pesagem puede leerlo. Indique otro archivo de configuración en PESAGEM_CONFIG (PESAGEM_CONFIG=/dev/null: ninguno, solo el entorno y los valores por defecto), o entre en el grupo (como root: adduser %1 pesagem; vale en la próxima sesión).</translation>
    </message>
</context>
<context>
    <name>pesagem::db::Esquema</name>
    <message>
        <source>O banco de dados %1 não tem o esquema da planta. Crie-o com: %2</source>
        <translation>La base de datos %1 no tiene el esquema de la planta. Créelo con: %2</translation>
    </message>
    <message>
        <source>O banco de dados %1 está na versão %2 do esquema, mais antiga que a deste programa (%3). Atualize-o com: %4</source>
        <translation>La base de datos %1 está en la versión %2 del esquema, más antigua que la de este programa (%3). Actualícela con: %4</translation>
    </message>
    <message>
        <source>O banco de dados %1 está na versão %2 do esquema, mais nova que a deste programa (%3). Atualize o programa.</source>
        <translation>La base de datos %1 está en la versión %2 del esquema, más nueva que la de este programa (%3). Actualice el programa.</translation>
    </message>
</context>
<context>
    <name>pesagem::db::UrlBanco</name>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot; não indica o arquivo SQLite</source>
        <translation>Dirección de base de datos no válida: &quot;%1&quot; no indica el archivo SQLite</translation>
    </message>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot;</source>
        <translation>Dirección de base de datos no válida: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Endereço do banco inválido: a senha não pode vir no endereço; use a configuração ou PGPASSWORD</source>
        <translation>Dirección de base de datos no válida: la contraseña no puede ir en la dirección; use la configuración o PGPASSWORD</translation>
    </message>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot; não indica o banco de dados</source>
        <translation>Dirección de base de datos no válida: &quot;%1&quot; no indica la base de datos</translation>
    </message>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot;: endereço IPv6 sem ]</source>
        <translation>Dirección de base de datos no válida: &quot;%1&quot;: dirección IPv6 sin ]</translation>
    </message>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot; tem um servidor sem nome</source>
        <translation>Dirección de base de datos no válida: &quot;%1&quot; tiene un servidor sin nombre</translation>
    </message>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot;: porta inválida em &quot;%2&quot;</source>
        <translation>Dirección de base de datos no válida: &quot;%1&quot;: puerto no válido en &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot;: opção desconhecida &quot;%2&quot; (valem target_session_attrs, sslmode, sslrootcert, sslcrl, sslcert, sslkey, connect_timeout)</source>
        <translation>Dirección de base de datos no válida: &quot;%1&quot;: opción desconocida &quot;%2&quot; (valen target_session_attrs, sslmode, sslrootcert, sslcrl, sslcert, sslkey, connect_timeout)</translation>
    </message>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot;: valor inválido para %2</source>
        <translation>Dirección de base de datos no válida: &quot;%1&quot;: valor no válido para %2</translation>
    </message>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot; (use sqlite:CAMINHO ou postgresql://usuario@host:porta[,host2:porta2]/banco)</source>
        <translation>Dirección de base de datos no válida: &quot;%1&quot; (use sqlite:RUTA o postgresql://usuario@host:puerto[,host2:puerto2]/base)</translation>
    </message>
</context>
<context>
    <name>pesagem::metricas::EnderecoMetricas</name>
    <message>
        <source>endereço de métricas inválido: %1 (use [ENDEREÇO-IPV6]:PORTA)</source>
        <translation>dirección de métricas inválida: %1 (use [DIRECCIÓN-IPV6]:PUERTO)</translation>
    </message>
    <message>
        <source>endereço de métricas inválido: %1 (um endereço IPv6 vai entre colchetes: [::1]:9464)</source>
        <translation>dirección de métricas inválida: %1 (una dirección IPv6 va entre corchetes: [::1]:9464)</translation>
    </message>
    <message>
        <source>endereço de métricas inválido: %1 (use PORTA ou ENDEREÇO:PORTA, com a porta de 0 a 65535)</source>
        <translation>dirección de métricas inválida: %1 (use PUERTO o DIRECCIÓN:PUERTO, con el puerto de 0 a 65535)</translation>
    </message>
    <message>
        <source>endereço de métricas inválido: %1 (falta o endereço antes da porta)</source>
        <translation>dirección de métricas inválida: %1 (falta la dirección antes del puerto)</translation>
    </message>
</context>
<context>
    <name>pesagem::metricas::ServidorMetricas</name>
    <message>
        <source>não foi possível escutar em %1: %2</source>
        <translation>no fue posible escuchar en %1: %2</translation>
    </message>
</context>
<context>
    <name>pesagem::programa::Textos</name>
    <message>
        <source>Mostra esta ajuda.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>uso: </source>
        <translation>uso: </translation>
    </message>
    <message>
        <source>Opções:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Endereço do banco: sqlite:CAMINHO ou postgresql://usuario@host:porta/banco (padrão: o configurado).</source>
        <translation>Dirección de la base: sqlite:RUTA o postgresql://usuario@host:puerto/base (predeterminada: la configurada).</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Acrescenta a planta de demonstração e um dia de abate.</source>
        <translation>Agrega la planta de demostración y un día de faena.</translation>
    </message>
    <message>
        <source>Animais da sequência de abate do dia (padrão 200).</source>
        <translation>Animales de la secuencia de faena del día (predeterminado 200).</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Semente do dia de demonstração (padrão 1).</source>
        <translation>Semilla del día de demostración (predeterminada 1).</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Data do abate (padrão: hoje).</source>
        <translation>Fecha de faena (predeterminada: hoy).</translation>
    </message>
    <message>
        <source>AAAA-MM-DD</source>
        <translation>AAAA-MM-DD</translation>
    </message>
    <message>
        <source>Nome da estação da balança (padrão: o nome desta máquina).</source>
        <translation>Nombre de la estación de la balanza (predeterminado: el nombre de esta máquina).</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>Porta TCP da balança da estação (padrão 4001).</source>
        <translation>Puerto TCP de la balanza de la estación (predeterminado 4001).</translation>
    </message>
    <message>
        <source>PORTA</source>
        <translation>PUERTO</translation>
    </message>
    <message>
        <source>Porta TCP da impressora de etiquetas da estação (padrão 9100).</source>
        <translation>Puerto TCP de la impresora de etiquetas de la estación (predeterminado 9100).</translation>
    </message>
    <message>
        <source>Porta do serviço de rastreabilidade da demonstração em 127.0.0.1 (padrão 4002); a senha da API vem de PESAGEM_DEMO_TRACE_PASSWORD.</source>
        <translation>Puerto del servicio de trazabilidad de demostración en 127.0.0.1 (predeterminado 4002); la contraseña de la API viene de PESAGEM_DEMO_TRACE_PASSWORD.</translation>
    </message>
    <message>
        <source>Endereço do banco da planta (padrão: o configurado).</source>
        <translation>Dirección de la base de datos de la planta (predeterminada: la configurada).</translation>
    </message>
    <message>
        <source>Empresa da sessão (padrão 1).</source>
        <translation>Empresa de la sesión (predeterminada 1).</translation>
    </message>
    <message>
        <source>Idioma: 1 português, 2 espanhol, 3 inglês (padrão: o do ambiente, pelas variáveis LC_ALL, LC_MESSAGES ou LANG; português quando não é um dos três).</source>
        <translation>Idioma: 1 portugués, 2 español, 3 inglés (predeterminado: el del entorno, por las variables LC_ALL, LC_MESSAGES o LANG; portugués cuando no es uno de los tres).</translation>
    </message>
    <message>
        <source>Abre a tela sem modo modal; o programa termina quando ela fecha.</source>
        <translation>Abre la pantalla sin modo modal; el programa termina cuando se cierra.</translation>
    </message>
    <message>
        <source>Sem operador: sem tela gráfica, caixas e formulários na saída de erros (respondidos com OK ou Não), pesagem iniciada ao abrir.</source>
        <translation>Sin operador: sin pantalla gráfica, cuadros y formularios en la salida de errores (respondidos con OK o No), pesaje iniciado al abrir.</translation>
    </message>
    <message>
        <source>Sem operador: fecha a tela depois de N lados gravados (saída 0; 4 se não chegar a N).</source>
        <translation>Sin operador: cierra la pantalla después de N lados grabados (salida 0; 4 si no llega a N).</translation>
    </message>
    <message>
        <source>Sem operador: termina depois de S segundos, o que a estação estiver fazendo (saída 4).</source>
        <translation>Sin operador: termina después de S segundos, haga lo que haga la estación (salida 4).</translation>
    </message>
    <message>
        <source>Grava a imagem da tela (PNG) depois de alguns lados pesados do dia de demonstração, numa planta temporária com o simulador de balança, sem operador; com --language, no idioma pedido.</source>
        <translation>Graba la imagen de la pantalla (PNG) después de pesar algunos lados del día de demostración, en una planta temporal con el simulador de balanza, sin operador; con --language, en el idioma pedido.</translation>
    </message>
    <message>
        <source>ARQUIVO</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Com --screenshot: tamanho da tela (padrão 1366x768).</source>
        <translation>Con --screenshot: tamaño de la pantalla (predeterminado 1366x768).</translation>
    </message>
    <message>
        <source>LxA</source>
        <translation>ANCHOxALTO</translation>
    </message>
    <message>
        <source>Empresa cujas credenciais da API são usadas (padrão 1).</source>
        <translation>Empresa cuyas credenciales de la API se usan (predeterminada 1).</translation>
    </message>
    <message>
        <source>Data do abate.</source>
        <translation>Fecha de faena.</translation>
    </message>
    <message>
        <source>classificacao, correlacao, codigos-barras: só este lote, pelo número ou como o serviço o conhece (ordem de compra-sequência, como 812-3).</source>
        <translation>classificacao, correlacao, codigos-barras: solo este lote, por su número o como lo conoce el servicio (orden de compra-secuencia, como 812-3).</translation>
    </message>
    <message>
        <source>LOTE</source>
        <translation>LOTE</translation>
    </message>
    <message>
        <source>consulta-sequencial: número da sequência de abate.</source>
        <translation>consulta-sequencial: número de la secuencia de faena.</translation>
    </message>
    <message>
        <source>consulta-sequencial: banda, 1 (A) ou 2 (B); outro valor é recusado.</source>
        <translation>consulta-sequencial: lado, 1 (A) o 2 (B); otro valor se rechaza.</translation>
    </message>
    <message>
        <source>reenviar-pesos: só mostra o que seria enviado. Nas outras operações é recusada.</source>
        <translation>reenviar-pesos: solo muestra lo que se enviaría. En las otras operaciones se rechaza.</translation>
    </message>
    <message>
        <source>pesagem-abate rastreabilidade OPERAÇÃO [opções]</source>
        <translation>pesagem-abate rastreabilidade OPERACIÓN [opciones]</translation>
    </message>
    <message>
        <source>Executa uma operação do serviço de rastreabilidade com o cadastro da API ECOTRACE e os dados do banco da planta; mostra o que foi enviado e o que voltou (do log de integração) e termina com 1 quando a operação falha. Operações: escala-abate --date D (a escala do dia, um objeto por lote); classificacao --date D [--lot NUMERO] (um pedido por lado pesado); correlacao --date D [--lot NUMERO] (um pedido por lote); codigos-barras --date D [--lot NUMERO] (pede o código de barras de cada lado pesado e o grava); consulta-sequencial --date D --sequence N --side S; cancela-peso-morto; reenviar-pesos --date D [--dry-run] (manda de novo, como peso de resgate e com o peso gravado agora, cada lado ainda pesado do dia cujo último evento na fila de saída é um relatório de peso que falhou em todas as tentativas; uma linha por lado e um resumo); pendentes [--date D] (os eventos da fila de saída ainda por enviar ou que falharam, de todas as estações, do dia ou de todos os dias; não envia nada). Uma opção que a operação não usa, ou um valor inválido, é recusada com a saída 2, antes de qualquer envio.</source>
        <translation>Ejecuta una operación del servicio de trazabilidad con el registro de la API ECOTRACE y los datos de la base de la planta; muestra lo que se envió y lo que volvió (del log de integración) y termina con 1 cuando la operación falla. Operaciones: escala-abate --date D (la escala del día, un objeto por lote); classificacao --date D [--lot NÚMERO] (un pedido por lado pesado); correlacao --date D [--lot NÚMERO] (un pedido por lote); codigos-barras --date D [--lot NÚMERO] (pide el código de barras de cada lado pesado y lo graba); consulta-sequencial --date D --sequence N --side S; cancela-peso-morto; reenviar-pesos --date D [--dry-run] (envía de nuevo, como peso de rescate y con el peso grabado ahora, cada lado del día todavía pesado cuyo último evento en la cola de salida es un informe de peso que falló en todos los intentos; una línea por lado y un resumen); pendentes [--date D] (los eventos de la cola de salida todavía por enviar o que fallaron, de todas las estaciones, del día o de todos los días; no envía nada). Una opción que la operación no usa, o un valor no válido, se rechaza con la salida 2, antes de cualquier envío.</translation>
    </message>
    <message>
        <source>pesagem-abate init-db [opções]</source>
        <translation>pesagem-abate init-db [opciones]</translation>
    </message>
    <message>
        <source>Cria o esquema do banco da planta ou o atualiza numa transação; --demo acrescenta um dia de abate de demonstração.</source>
        <translation>Crea el esquema de la base de la planta o lo actualiza en una transacción; --demo agrega un día de faena de demostración.</translation>
    </message>
    <message>
        <source>pesagem-abate run [opções]</source>
        <translation>pesagem-abate run [opciones]</translation>
    </message>
    <message>
        <source>Abre a tela de pesagem da estação no banco da planta (criado antes com init-db).</source>
        <translation>Abre la pantalla de pesaje de la estación en la base de la planta (creada antes con init-db).</translation>
    </message>
    <message>
        <source>pesagem-abate: a estação de pesagem de carcaças da linha de abate.</source>
        <translation>pesagem-abate: la estación de pesaje de canales de la línea de faena.</translation>
    </message>
    <message>
        <source>%1 pertence a %2:%3 com as permissões %4, e o usuário %5 precisa ler e gravar o arquivo da planta e a sua pasta (onde ficam o diário e as sequências). Ajuste o dono ou as permissões (chown, chmod) ou rode a estação como o dono.</source>
        <translation>%1 pertenece a %2:%3 con los permisos %4, y el usuario %5 necesita leer y grabar el archivo de la planta y su carpeta (donde están el diario y las secuencias). Ajuste el dueño o los permisos (chown, chmod) o ejecute la estación como el dueño.</translation>
    </message>
    <message>
        <source>Outro processo mantém o arquivo da planta travado; espere que ele termine (fuser %1 diz qual).</source>
        <translation>Otro proceso mantiene bloqueado el archivo de la planta; espere a que termine (fuser %1 dice cuál).</translation>
    </message>
    <message>
        <source>O banco de dados %1 não existe. Crie-o com: %2</source>
        <translation>La base de datos %1 no existe. Créela con: %2</translation>
    </message>
    <message>
        <source>O banco de dados %1 não pôde ser aberto como banco da planta: %2</source>
        <translation>La base de datos %1 no se pudo abrir como base de la planta: %2</translation>
    </message>
    <message>
        <source>Confira o endereço; para criar um banco novo da planta: %1</source>
        <translation>Verifique la dirección; para crear una base nueva de la planta: %1</translation>
    </message>
    <message>
        <source>A biblioteca %1 não tem a função %2</source>
        <translation>La biblioteca %1 no tiene la función %2</translation>
    </message>
    <message>
        <source>Biblioteca da estação não encontrada: %1</source>
        <translation>Biblioteca de la estación no encontrada: %1</translation>
    </message>
    <message>
        <source>Não foi possível carregar a biblioteca da estação: %1</source>
        <translation>No se pudo cargar la biblioteca de la estación: %1</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária da captura</source>
        <translation>No se pudo crear la carpeta temporal de la captura</translation>
    </message>
    <message>
        <source>O simulador de balança não iniciou: %1</source>
        <translation>El simulador de balanza no se inició: %1</translation>
    </message>
    <message>
        <source>--animals precisa de um número inteiro positivo</source>
        <translation>--animals necesita un número entero positivo</translation>
    </message>
    <message>
        <source>--seed precisa de um número inteiro não negativo</source>
        <translation>--seed necesita un número entero no negativo</translation>
    </message>
    <message>
        <source>--scale-port precisa de uma porta entre 1 e 65535</source>
        <translation>--scale-port necesita un puerto entre 1 y 65535</translation>
    </message>
    <message>
        <source>--printer-port precisa de uma porta entre 1 e 65535</source>
        <translation>--printer-port necesita un puerto entre 1 y 65535</translation>
    </message>
    <message>
        <source>--date precisa de uma data AAAA-MM-DD válida</source>
        <translation>--date necesita una fecha AAAA-MM-DD válida</translation>
    </message>
    <message>
        <source>--trace-port precisa de uma porta entre 1 e 65535</source>
        <translation>--trace-port necesita un puerto entre 1 y 65535</translation>
    </message>
    <message>
        <source>aviso: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>aviso: a estação %1 lê a mesma balança que %2; cada estação precisa da sua (--scale-port)</source>
        <translation>aviso: la estación %1 lee la misma balanza que %2; cada estación necesita la suya (--scale-port)</translation>
    </message>
    <message>
        <source>comando desconhecido: %1</source>
        <translation>comando desconocido: %1</translation>
    </message>
    <message>
        <source>--date precisa de uma data AAAA-MM-DD</source>
        <translation>--date necesita una fecha AAAA-MM-DD</translation>
    </message>
    <message>
        <source>--%1 não vale para %2 (só reenviar-pesos tem --dry-run; nada foi enviado)</source>
        <translation>--%1 no vale para %2 (solo reenviar-pesos tiene --dry-run; no se envió nada)</translation>
    </message>
    <message>
        <source>--%1 não vale para %2</source>
        <translation>--%1 no vale para %2</translation>
    </message>
    <message>
        <source>%1 precisa de --%2</source>
        <translation>%1 necesita --%2</translation>
    </message>
    <message>
        <source>--side precisa de 1 (banda A) ou 2 (banda B)</source>
        <translation>--side necesita 1 (lado A) o 2 (lado B)</translation>
    </message>
    <message>
        <source>--%1 precisa de um número inteiro positivo</source>
        <translation>--%1 necesita un número entero positivo</translation>
    </message>
    <message>
        <source>O lote %1 não existe em %2.</source>
        <translation>El lote %1 no existe en %2.</translation>
    </message>
    <message>
        <source>Nenhum lado pesado nessa data e lote.</source>
        <translation>Ningún lado pesado en esa fecha y lote.</translation>
    </message>
    <message>
        <source>Nenhum lado pesado nessa data.</source>
        <translation>Ningún lado pesado en esa fecha.</translation>
    </message>
    <message>
        <source>Nenhum lote abatido nessa data.</source>
        <translation>Ningún lote faenado en esa fecha.</translation>
    </message>
    <message>
        <source>A operação.</source>
        <translation>La operación.</translation>
    </message>
    <message>
        <source>diga uma operação</source>
        <translation>indique una operación</translation>
    </message>
    <message>
        <source>uma operação só, não %1</source>
        <translation>una sola operación, no %1</translation>
    </message>
    <message>
        <source>operação desconhecida: %1</source>
        <translation>operación desconocida: %1</translation>
    </message>
    <message>
        <source>--company precisa de um número inteiro positivo</source>
        <translation>--company necesita un número entero positivo</translation>
    </message>
    <message>
        <source>--language precisa de 1, 2 ou 3</source>
        <translation>--language necesita 1, 2 o 3</translation>
    </message>
    <message>
        <source>--stop-after precisa de um número inteiro não negativo</source>
        <translation>--stop-after necesita un número entero no negativo</translation>
    </message>
    <message>
        <source>--time-limit precisa de um número inteiro não negativo</source>
        <translation>--time-limit necesita un número entero no negativo</translation>
    </message>
    <message>
        <source>--stop-after e --time-limit valem só com --unattended</source>
        <translation>--stop-after y --time-limit valen solo con --unattended</translation>
    </message>
    <message>
        <source>--size precisa de LARGURAxALTURA, como 1366x768</source>
        <translation>--size necesita ANCHOxALTO, como 1366x768</translation>
    </message>
    <message>
        <source>--screenshot usa uma planta de demonstração própria, sem operador</source>
        <translation>--screenshot usa una planta de demostración propia, sin operador</translation>
    </message>
    <message>
        <source>não há tela gráfica (DISPLAY e WAYLAND_DISPLAY vazias); a estação precisa de uma sessão gráfica para mostrar a tela de pesagem, ou de --unattended para pesar sem operador.</source>
        <translation>no hay pantalla gráfica (DISPLAY y WAYLAND_DISPLAY vacías); la estación necesita una sesión gráfica para mostrar la pantalla de pesaje, o --unattended para pesar sin operador.</translation>
    </message>
    <message>
        <source>pesagem-abate config check</source>
        <translation>pesagem-abate config check</translation>
    </message>
    <message>
        <source>Mostra a configuração em vigor, de onde veio cada valor (o arquivo, a variável de ambiente ou o padrão) com as senhas mascaradas, e o que está errado nela (saída 1).</source>
        <translation>Muestra la configuración vigente, de dónde vino cada valor (el archivo, la variable de entorno o el valor predeterminado) con las contraseñas ocultas, y lo que está mal en ella (salida 1).</translation>
    </message>
    <message>
        <source>station/codepage: página de código desconhecida: %1</source>
        <translation>station/codepage: página de códigos desconocida: %1</translation>
    </message>
    <message>
        <source>diga check</source>
        <translation>indique check</translation>
    </message>
    <message>
        <source>Arquivos lidos: %1</source>
        <translation>Archivos leídos: %1</translation>
    </message>
    <message>
        <source>nenhum</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>(vazia)</source>
        <translation>(vacía)</translation>
    </message>
    <message>
        <source>******** (definida)</source>
        <translation>******** (definida)</translation>
    </message>
    <message>
        <source>(vazio)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>padrão</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>Configuração em ordem.</source>
        <translation>Configuración en orden.</translation>
    </message>
    <message>
        <source>O servidor PostgreSQL em %1 não responde: confira se ele está rodando (systemctl status postgresql) e se o endereço e a porta estão certos.</source>
        <translation>El servidor PostgreSQL en %1 no responde: compruebe que esté funcionando (systemctl status postgresql) y que la dirección y el puerto sean correctos.</translation>
    </message>
    <message>
        <source>Empresa da estação (padrão 1).</source>
        <translation>Empresa de la estación (por defecto 1).</translation>
    </message>
    <message>
        <source>Estação de trabalho cujos parâmetros valem (padrão: o nome desta máquina).</source>
        <translation>Estación de trabajo cuyos parámetros valen (por defecto: el nombre de esta máquina).</translation>
    </message>
    <message>
        <source>monitor: grava os bytes recebidos, com a hora de chegada, neste arquivo. detectar: lê os bytes deste arquivo.</source>
        <translation>monitor: graba los bytes recibidos, con la hora de llegada, en este archivo. detectar: lee los bytes de este archivo.</translation>
    </message>
    <message>
        <source>monitor: termina depois de S segundos.</source>
        <translation>monitor: termina después de S segundos.</translation>
    </message>
    <message>
        <source>monitor: termina depois de N quadros.</source>
        <translation>monitor: termina después de N tramas.</translation>
    </message>
    <message>
        <source>detectar: escuta a ligação da estação por S segundos em vez de ler uma captura.</source>
        <translation>detectar: escucha el enlace de la estación durante S segundos en lugar de leer una captura.</translation>
    </message>
    <message>
        <source>detectar: o peso (kg) que a balança mostrava estável durante a captura; decide as casas decimais.</source>
        <translation>detectar: el peso (kg) que la balanza mostraba estable durante la captura; decide los decimales.</translation>
    </message>
    <message>
        <source>KG</source>
        <translation>KG</translation>
    </message>
    <message>
        <source>detectar: o candidato a mostrar em detalhe e gravar (padrão 1).</source>
        <translation>detectar: el candidato a mostrar en detalle y grabar (por defecto 1).</translation>
    </message>
    <message>
        <source>detectar: mostra a mudança e grava o candidato nos parâmetros da estação.</source>
        <translation>detectar: muestra el cambio y graba el candidato en los parámetros de la estación.</translation>
    </message>
    <message>
        <source>pesagem-abate balanca monitor|detectar [opções]</source>
        <translation>pesagem-abate balanca monitor|detectar [opciones]</translation>
    </message>
    <message>
        <source>Para comissionar a balança da estação. monitor abre a ligação da estação (serial ou TCP, como a tela de pesagem) e mostra ao vivo os bytes recebidos, com os caracteres de controle visíveis, cada quadro que o leitor da estação corta e o que lê dele (peso, estabilidade, zero), quadros por segundo e o tempo desde o anterior; --capture guarda os bytes para detectar e para o --replay do simulador de balança. detectar acha os leiautes de quadro que explicam uma captura (--capture) ou o que a ligação recebe (--listen), do melhor para o pior, mostra como a estação leria os quadros com cada um e, com --apply, mostra a mudança e grava o escolhido nos parâmetros da estação. Saída 1 quando não decide (diz o que falta), 2 para opções erradas.</source>
        <translation>Para poner en marcha la balanza de la estación. monitor abre el enlace de la estación (serie o TCP, como la pantalla de pesaje) y muestra en vivo los bytes recibidos, con los caracteres de control visibles, cada trama que el lector de la estación corta y lo que lee de ella (peso, estabilidad, cero), tramas por segundo y el tiempo desde la anterior; --capture guarda los bytes para detectar y para el --replay del simulador de balanza. detectar encuentra los formatos de trama que explican una captura (--capture) o lo que recibe el enlace (--listen), del mejor al peor, muestra cómo la estación leería las tramas con cada uno y, con --apply, muestra el cambio y graba el elegido en los parámetros de la estación. Salida 1 cuando no decide (dice lo que falta), 2 para opciones erróneas.</translation>
    </message>
    <message>
        <source>Número do layout de etiqueta (LAYOUT_EXP).</source>
        <translation>Número del formato de etiqueta (LAYOUT_EXP).</translation>
    </message>
    <message>
        <source>Sequência de abate do lado (padrão: o último lado pesado).</source>
        <translation>Secuencia de faena del lado (por defecto: el último lado pesado).</translation>
    </message>
    <message>
        <source>Banda do lado: A ou B (padrão A).</source>
        <translation>Banda del lado: A o B (por defecto A).</translation>
    </message>
    <message>
        <source>A|B</source>
        <translation>A|B</translation>
    </message>
    <message>
        <source>Data do abate da sequência (padrão: hoje).</source>
        <translation>Fecha de faena de la secuencia (por defecto: hoy).</translation>
    </message>
    <message>
        <source>Grava a imagem da etiqueta neste arquivo PNG.</source>
        <translation>Graba la imagen de la etiqueta en este archivo PNG.</translation>
    </message>
    <message>
        <source>Resolução da impressora: 203, 300 ou 600 (padrão: a da estação, RESOLUCAO_IMPRESSORA_ZEBRA).</source>
        <translation>Resolución de la impresora: 203, 300 o 600 (por defecto: la de la estación, RESOLUCAO_IMPRESSORA_ZEBRA).</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>pesagem-abate etiqueta previa --layout N [opções] --png ARQUIVO</source>
        <translation>pesagem-abate etiqueta previa --layout N [opciones] --png ARCHIVO</translation>
    </message>
    <message>
        <source>Prévia de uma etiqueta sem impressora: preenche o layout para um lado pesado (ou, quando o lado ainda não foi pesado, para um peso de demonstração numa transação desfeita no fim) exatamente como a estação, e desenha o ZPL na resolução da impressora: textos, blocos, caixas e linhas, Code 128, EAN-13 e QR. Os comandos que não sabe desenhar são listados. Um layout de registros mostra as suas linhas com os bytes na página de código da planta. Nada é impresso, nem marcado como usado.</source>
        <translation>Vista previa de una etiqueta sin impresora: llena el formato para un lado pesado (o, cuando el lado aún no fue pesado, para un peso de demostración en una transacción deshecha al final) exactamente como la estación, y dibuja el ZPL en la resolución de la impresora: textos, bloques, cajas y líneas, Code 128, EAN-13 y QR. Los comandos que no sabe dibujar se listan. Un formato de registros muestra sus líneas con los bytes en la página de códigos de la planta. Nada se imprime ni se marca como usado.</translation>
    </message>
    <message>
        <source>--company precisa de um número</source>
        <translation>--company necesita un número</translation>
    </message>
    <message>
        <source>A estação %1 não tem parâmetros em PARAMETRO_BALANCA para a empresa %2; diga outra com --station NOME.</source>
        <translation>La estación %1 no tiene parámetros en PARAMETRO_BALANCA para la empresa %2; indique otra con --station NOMBRE.</translation>
    </message>
    <message>
        <source>estável</source>
        <translation>estable</translation>
    </message>
    <message>
        <source>instável</source>
        <translation>inestable</translation>
    </message>
    <message>
        <source>sim</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>não</source>
        <translation>no</translation>
    </message>
    <message>
        <source>--seconds precisa de um número de segundos</source>
        <translation>--seconds necesita un número de segundos</translation>
    </message>
    <message>
        <source>--frames precisa de um número</source>
        <translation>--frames necesita un número</translation>
    </message>
    <message>
        <source>Não foi possível gravar a captura %1: %2</source>
        <translation>No se pudo grabar la captura %1: %2</translation>
    </message>
    <message>
        <source>Estação %1, empresa %2: balança em %3 (%4)</source>
        <translation>Estación %1, empresa %2: balanza en %3 (%4)</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>serie</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>Quadro configurado: %1</source>
        <translation>Trama configurada: %1</translation>
    </message>
    <message>
        <source>Gravando os bytes recebidos em %1</source>
        <translation>Grabando los bytes recibidos en %1</translation>
    </message>
    <message>
        <source>+%1 bytes</source>
        <translation>+%1 bytes</translation>
    </message>
    <message>
        <source>%1 quadros/s</source>
        <translation>%1 tramas/s</translation>
    </message>
    <message>
        <source>- quadros/s</source>
        <translation>- tramas/s</translation>
    </message>
    <message>
        <source>primeiro quadro</source>
        <translation>primera trama</translation>
    </message>
    <message>
        <source>%1 ms desde o anterior</source>
        <translation>%1 ms desde la anterior</translation>
    </message>
    <message>
        <source>nenhum quadro há %1 s</source>
        <translation>ninguna trama desde hace %1 s</translation>
    </message>
    <message>
        <source>%1 quadros em %2 s</source>
        <translation>%1 tramas en %2 s</translation>
    </message>
    <message>
        <source>… mais %1 trechos</source>
        <translation>… %1 tramos más</translation>
    </message>
    <message>
        <source>não lido</source>
        <translation>no leída</translation>
    </message>
    <message numerus="yes">
        <source>(%n quadro(s))</source>
        <translation>
            <numerusform>(%n trama)</numerusform>
            <numerusform>(%n tramas)</numerusform>
        </translation>
    </message>
    <message>
        <source>(nulo)</source>
        <translation>(nulo)</translation>
    </message>
    <message>
        <source>A estação %1 não tem balança padrão em PARAMETRO_BALANCA_ITEM, e %2 só existe lá: cadastre a balança da estação e aplique de novo.</source>
        <translation>La estación %1 no tiene balanza por defecto en PARAMETRO_BALANCA_ITEM, y %2 solo existe allí: registre la balanza de la estación y aplique de nuevo.</translation>
    </message>
    <message>
        <source>--known-weight precisa do peso em kg, como 250.5</source>
        <translation>--known-weight necesita el peso en kg, como 250.5</translation>
    </message>
    <message>
        <source>--choice precisa do número de um candidato</source>
        <translation>--choice necesita el número de un candidato</translation>
    </message>
    <message>
        <source>diga --capture ARQUIVO ou --listen SEGUNDOS (um dos dois)</source>
        <translation>indique --capture ARCHIVO o --listen SEGUNDOS (uno de los dos)</translation>
    </message>
    <message>
        <source>--listen precisa de um número de segundos</source>
        <translation>--listen necesita un número de segundos</translation>
    </message>
    <message>
        <source>Escutando %1 por %2 s…</source>
        <translation>Escuchando %1 durante %2 s…</translation>
    </message>
    <message>
        <source>Captura de %1: %2 bytes em %3 leituras, %4 s</source>
        <translation>Captura de %1: %2 bytes en %3 lecturas, %4 s</translation>
    </message>
    <message>
        <source>origem desconhecida</source>
        <translation>origen desconocido</translation>
    </message>
    <message>
        <source>Nenhum leiaute de quadro explica estes bytes.</source>
        <translation>Ningún formato de trama explica estos bytes.</translation>
    </message>
    <message>
        <source>nada se repete como quadros de tamanho fixo: capture por mais tempo, com uma carcaça entrando e saindo da balança</source>
        <translation>nada se repite como tramas de tamaño fijo: capture durante más tiempo, con una canal entrando y saliendo de la balanza</translation>
    </message>
    <message>
        <source>Candidatos, o melhor primeiro:</source>
        <translation>Candidatos, el mejor primero:</translation>
    </message>
    <message>
        <source>pontuação %1; a estação lê %2 de %3 quadros</source>
        <translation>puntuación %1; la estación lee %2 de %3 tramas</translation>
    </message>
    <message>
        <source>falta: %1</source>
        <translation>falta: %1</translation>
    </message>
    <message>
        <source>--choice %1: há só %2 candidatos</source>
        <translation>--choice %1: hay solo %2 candidatos</translation>
    </message>
    <message>
        <source>Para gravar o candidato %1 nos parâmetros da estação: repita com --apply.</source>
        <translation>Para grabar el candidato %1 en los parámetros de la estación: repita con --apply.</translation>
    </message>
    <message>
        <source>o candidato %1 não está decidido; nada foi gravado:</source>
        <translation>el candidato %1 no está decidido; no se grabó nada:</translation>
    </message>
    <message>
        <source>Parâmetros da estação %1, empresa %2:</source>
        <translation>Parámetros de la estación %1, empresa %2:</translation>
    </message>
    <message>
        <source>  (igual)</source>
        <translation>  (igual)</translation>
    </message>
    <message>
        <source>Nada a mudar: a estação já lê este leiaute.</source>
        <translation>Nada que cambiar: la estación ya lee este formato.</translation>
    </message>
    <message numerus="yes">
        <source>Gravado (%n coluna(s)). Com os parâmetros gravados a estação lê %1 de %2 quadros da captura.</source>
        <translation>
            <numerusform>Grabado (%n columna). Con los parámetros grabados la estación lee %1 de %2 tramas de la captura.</numerusform>
            <numerusform>Grabado (%n columnas). Con los parámetros grabados la estación lee %1 de %2 tramas de la captura.</numerusform>
        </translation>
    </message>
    <message>
        <source>diga monitor ou detectar</source>
        <translation>indique monitor o detectar</translation>
    </message>
    <message>
        <source>--kill-sequence precisa de um número</source>
        <translation>--kill-sequence necesita un número</translation>
    </message>
    <message>
        <source>--side precisa de A ou B</source>
        <translation>--side necesita A o B</translation>
    </message>
    <message>
        <source>Não há sequência de abate %1 em %2 para a empresa %3.</source>
        <translation>No hay secuencia de faena %1 el %2 para la empresa %3.</translation>
    </message>
    <message>
        <source>sequência %1, banda %2, %3</source>
        <translation>secuencia %1, banda %2, %3</translation>
    </message>
    <message>
        <source>--side e --date valem com --kill-sequence</source>
        <translation>--side y --date valen con --kill-sequence</translation>
    </message>
    <message>
        <source>Nenhum lado pesado na planta: diga qual com --kill-sequence S --side A|B (um lado ainda não pesado sai com %1 kg de demonstração).</source>
        <translation>Ningún lado pesado en la planta: indique cuál con --kill-sequence S --side A|B (un lado aún no pesado sale con %1 kg de demostración).</translation>
    </message>
    <message>
        <source>o último lado pesado: sequência %1, banda %2, %3</source>
        <translation>el último lado pesado: secuencia %1, banda %2, %3</translation>
    </message>
    <message>
        <source> (ainda não pesado: peso de demonstração %1 kg)</source>
        <translation> (aún no pesado: peso de demostración %1 kg)</translation>
    </message>
    <message>
        <source>diga o layout com --layout N</source>
        <translation>indique el formato con --layout N</translation>
    </message>
    <message>
        <source>--layout precisa do número do layout</source>
        <translation>--layout necesita el número del formato</translation>
    </message>
    <message>
        <source>--dpi precisa de 203, 300 ou 600</source>
        <translation>--dpi necesita 203, 300 o 600</translation>
    </message>
    <message>
        <source>O layout %1 não existe em LAYOUT_EXP.</source>
        <translation>El formato %1 no existe en LAYOUT_EXP.</translation>
    </message>
    <message>
        <source>Layout %1 (%2, %3) para %4; estação %5, %6 dpi</source>
        <translation>Formato %1 (%2, %3) para %4; estación %5, %6 dpi</translation>
    </message>
    <message>
        <source>template ZPL</source>
        <translation>plantilla ZPL</translation>
    </message>
    <message>
        <source>registros</source>
        <translation>registros</translation>
    </message>
    <message>
        <source>O layout %1 não gerou etiqueta para este lado (veja as mensagens acima).</source>
        <translation>El formato %1 no generó etiqueta para este lado (vea los mensajes de arriba).</translation>
    </message>
    <message>
        <source>Texto enviado direto à impressora (bytes fora do ASCII como &lt;xHH&gt;):</source>
        <translation>Texto enviado directo a la impresora (bytes fuera del ASCII como &lt;xHH&gt;):</translation>
    </message>
    <message>
        <source>Linhas da etiqueta (bytes fora do ASCII na página de código %1):</source>
        <translation>Líneas de la etiqueta (bytes fuera del ASCII en la página de códigos %1):</translation>
    </message>
    <message numerus="yes">
        <source>%n etiqueta(s) de %1 x %2 pontos</source>
        <translation>
            <numerusform>%n etiqueta de %1 x %2 puntos</numerusform>
            <numerusform>%n etiquetas de %1 x %2 puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>Comandos não desenhados: %1</source>
        <translation>Comandos no dibujados: %1</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1</source>
        <translation>No se pudo grabar %1</translation>
    </message>
    <message>
        <source>Imagem gravada em %1</source>
        <translation>Imagen grabada en %1</translation>
    </message>
    <message>
        <source>diga previa</source>
        <translation>indique previa</translation>
    </message>
    <message>
        <source>a captura está vazia: confira a ligação com balanca monitor (um indicador Tru-Test só responde quando perguntado: capture com --poll) e capture de novo</source>
        <translation>la captura está vacía: verifique el enlace con balanca monitor (un indicador Tru-Test solo responde cuando se le pregunta: capture con --poll) y capture de nuevo</translation>
    </message>
    <message>
        <source>--poll vale com monitor ou com detectar --listen</source>
        <translation>--poll vale con monitor o con detectar --listen</translation>
    </message>
    <message>
        <source>não foi possível executar %1: %2</source>
        <translation>no se pudo ejecutar %1: %2</translation>
    </message>
    <message>
        <source>Pergunta o peso ({RW}) como a estação pergunta a um indicador Tru-Test, que só responde quando perguntado, a cada SLEEP ms (50 sem SLEEP); também numa ligação TCP.</source>
        <translation>Pregunta el peso ({RW}) como la estación pregunta a un indicador Tru-Test, que solo responde cuando se le pregunta, cada SLEEP ms (50 sin SLEEP); también en un enlace TCP.</translation>
    </message>
    <message>
        <source>monitor: mostra o mesmo numa janela em vez do terminal (precisa de uma tela).</source>
        <translation>monitor: muestra lo mismo en una ventana en lugar de la terminal (necesita una pantalla).</translation>
    </message>
    <message>
        <source>Imagem da janela gravada em %1</source>
        <translation>Imagen de la ventana grabada en %1</translation>
    </message>
    <message>
        <source>--window precisa de uma tela (DISPLAY ou WAYLAND_DISPLAY); numa sessão sem tela, como por ssh, rode sem --window e o monitor escreve no terminal.</source>
        <translation>--window necesita una pantalla (DISPLAY o WAYLAND_DISPLAY); en una sesión sin pantalla, como por ssh, ejecute sin --window y el monitor escribe en la terminal.</translation>
    </message>
    <message>
        <source>Monitor da balança</source>
        <translation>Monitor de la balanza</translation>
    </message>
    <message>
        <source>Aguardando o primeiro quadro…</source>
        <translation>Esperando la primera trama…</translation>
    </message>
    <message>
        <source>%1 | %2 quadros | %3</source>
        <translation>%1 | %2 tramas | %3</translation>
    </message>
    <message>
        <source>último quadro há %1 s</source>
        <translation>última trama hace %1 s</translation>
    </message>
    <message>
        <source>nenhum quadro em %1 s</source>
        <translation>ninguna trama en %1 s</translation>
    </message>
    <message>
        <source>não lido: o peso e a estabilidade anteriores ficam</source>
        <translation>no leída: quedan el peso y la estabilidad anteriores</translation>
    </message>
    <message>
        <source>%1 kg | %2 | zero %3</source>
        <translation>%1 kg | %2 | cero %3</translation>
    </message>
    <message>
        <source>quadro | %1 | %2</source>
        <translation>trama | %1 | %2</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>cero</translation>
    </message>
    <message>
        <source>%1: %2 não existe ou não pode ser lido</source>
        <translation>%1: %2 no existe o no se puede leer</translation>
    </message>
    <message>
        <source>%1: %2 não é um certificado (PEM)</source>
        <translation>%1: %2 no es un certificado (PEM)</translation>
    </message>
    <message>
        <source>argumento que nenhuma opção recebe: %1</source>
        <translation>argumento que ninguna opción recibe: %1</translation>
    </message>
    <message>
        <source>%1 foi dada mais de uma vez</source>
        <translation>%1 se dio más de una vez</translation>
    </message>
    <message>
        <source>o argumento %1</source>
        <translation>el argumento %1</translation>
    </message>
    <message>
        <source>%1 não é texto UTF-8: %2</source>
        <translation>%1 no es texto UTF-8: %2</translation>
    </message>
    <message>
        <source>--size vale só com --screenshot</source>
        <translation>--size vale solo con --screenshot</translation>
    </message>
    <message>
        <source>a estação %1 não existe na empresa %2 (estações: %3)</source>
        <translation>la estación %1 no existe en la empresa %2 (estaciones: %3)</translation>
    </message>
    <message>
        <source>nenhuma</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>     pesagem-abate --version          a versão do programa
</source>
        <translation>     pesagem-abate --version            la versión del programa
</translation>
    </message>
    <message>
        <source>biblioteca %1 (%2), banco %3</source>
        <translation>biblioteca %1 (%2), base de datos %3</translation>
    </message>
    <message>
        <source>O serviço de demonstração lê a senha da planta: pesagem-abate-servico-rastreabilidade --plant --database %1</source>
        <translation>El servicio de demostración lee la contraseña de la planta: pesagem-abate-servico-rastreabilidade --plant --database %1</translation>
    </message>
    <message>
        <source>recusado: %1</source>
        <translation>rechazada: %1</translation>
    </message>
    <message>
        <source>recusado (%1): o peso e a estabilidade anteriores ficam</source>
        <translation>rechazada (%1): el peso y la estabilidad anteriores se mantienen</translation>
    </message>
    <message numerus="yes">
        <source>%n recusado(s)</source>
        <translation>
            <numerusform>%n rechazada</numerusform>
            <numerusform>%n rechazadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Serve as métricas da estação no formato do Prometheus em http://ENDEREÇO:PORTA/metrics e a sua saúde em /healthz (200 com a tela aberta, 503 e o motivo com o banco perdido). Só a porta: em 127.0.0.1; 0.0.0.0:PORTA para a rede; porta 0: uma livre, dita na saída. Vale sobre a configuração metrics/listen (padrão: desligado).</source>
        <translation>Sirve las métricas de la estación en el formato de Prometheus en http://DIRECCIÓN:PUERTO/metrics y su salud en /healthz (200 con la pantalla abierta, 503 y el motivo con la base de datos perdida). Solo el puerto: en 127.0.0.1; 0.0.0.0:PUERTO para la red; puerto 0: uno libre, dicho en la salida. Vale sobre la configuración metrics/listen (predeterminado: desactivado).</translation>
    </message>
    <message>
        <source>ENDEREÇO:PORTA</source>
        <translation>DIRECCIÓN:PUERTO</translation>
    </message>
    <message>
        <source>O dia (padrão: hoje, pelo relógio do banco).</source>
        <translation>El día (predeterminado: hoy, por el reloj de la base de datos).</translation>
    </message>
    <message>
        <source>pesagem-abate estado [--database URL] [--date D]</source>
        <translation>pesagem-abate estado [--database URL] [--date D]</translation>
    </message>
    <message>
        <source>Mostra cada estação de trabalho da planta que pesou no dia ou está rodando, como ela se anunciou por último (cada estação aberta grava o seu sinal de vida a cada poucos segundos): desde quando roda, os lados gravados no dia e o último, com a hora; as ligações com a balança, o banco, a impressora e a rastreabilidade; os eventos da sua fila de rastreabilidade pendentes e os do dia que falharam. Uma estação sem sinal há mais de um minuto é marcada SEM SINAL; uma cuja tela fechou, encerrada. Saída 1 quando o banco não pode ser lido, 2 para opções erradas.</source>
        <translation>Muestra cada estación de trabajo de la planta que pesó en el día o está en marcha, como se anunció por última vez (cada estación abierta graba su señal de vida cada pocos segundos): desde cuándo funciona, los lados grabados en el día y el último, con la hora; las conexiones con la balanza, la base de datos, la impresora y la trazabilidad; los eventos de su cola de trazabilidad pendientes y los del día que fallaron. Una estación sin señal hace más de un minuto se marca SIN SEÑAL; una cuya pantalla se cerró, cerrada. Salida 1 cuando la base de datos no puede leerse, 2 para opciones erróneas.</translation>
    </message>
    <message>
        <source>Configuração: /etc/pesagem-abate/pesagem-abate.conf, depois o arquivo do usuário $XDG_CONFIG_HOME/pesagem-abate/pesagem-abate.conf (padrão ~/.config) sobre ele (INI); as variáveis PESAGEM_DATABASE, PESAGEM_DB_PASSWORD (ou PGPASSWORD), PESAGEM_ROLE, PESAGEM_ROLE_PASSWORD, PESAGEM_CODEPAGE, PESAGEM_PRINTER_PORTS, PESAGEM_TRACE_CA_FILE e PESAGEM_METRICS valem sobre os arquivos; $PESAGEM_CONFIG, quando definida, é o único arquivo lido.</source>
        <translation>Configuración: /etc/pesagem-abate/pesagem-abate.conf, después el archivo del usuario $XDG_CONFIG_HOME/pesagem-abate/pesagem-abate.conf (predeterminado ~/.config) sobre él (INI); las variables PESAGEM_DATABASE, PESAGEM_DB_PASSWORD (o PGPASSWORD), PESAGEM_ROLE, PESAGEM_ROLE_PASSWORD, PESAGEM_CODEPAGE, PESAGEM_PRINTER_PORTS, PESAGEM_TRACE_CA_FILE y PESAGEM_METRICS valen sobre los archivos; $PESAGEM_CONFIG, cuando está definida, es el único archivo leído.</translation>
    </message>
    <message>
        <source>conectada</source>
        <translation>conectada</translation>
    </message>
    <message>
        <source>DESCONECTADA</source>
        <translation>DESCONECTADA</translation>
    </message>
    <message>
        <source>SEM DADOS</source>
        <translation>SIN DATOS</translation>
    </message>
    <message>
        <source>aguardando resposta</source>
        <translation>esperando respuesta</translation>
    </message>
    <message>
        <source>parada</source>
        <translation>detenida</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>empresa %1, versão %2</source>
        <translation>empresa %1, versión %2</translation>
    </message>
    <message>
        <source>encerrada às %1</source>
        <translation>cerrada a las %1</translation>
    </message>
    <message>
        <source>SEM SINAL há %1 (último sinal às %2)</source>
        <translation>SIN SEÑAL hace %1 (última señal a las %2)</translation>
    </message>
    <message>
        <source>rodando desde %1, último sinal às %2</source>
        <translation>en marcha desde %1, última señal a las %2</translation>
    </message>
    <message>
        <source>lados no dia: %1</source>
        <translation>lados en el día: %1</translation>
    </message>
    <message>
        <source>último: lote %1, sequência %2, lado %3, %4 kg às %5</source>
        <translation>último: lote %1, secuencia %2, lado %3, %4 kg a las %5</translation>
    </message>
    <message>
        <source>balança</source>
        <translation>balanza</translation>
    </message>
    <message>
        <source>banco</source>
        <translation>base de datos</translation>
    </message>
    <message>
        <source>impressora</source>
        <translation>impresora</translation>
    </message>
    <message>
        <source>rastreabilidade</source>
        <translation>trazabilidad</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 desde %3</source>
        <translation>%1: %2 desde %3</translation>
    </message>
    <message>
        <source>ligações: %1</source>
        <translation>conexiones: %1</translation>
    </message>
    <message>
        <source>fila de rastreabilidade: %1 pendente(s), %2 falharam</source>
        <translation>cola de trazabilidad: %1 pendiente(s), %2 fallaron</translation>
    </message>
    <message>
        <source>argumento a mais: %1</source>
        <translation>argumento de más: %1</translation>
    </message>
    <message>
        <source>Estações em %1 (agora %2, %3):</source>
        <translation>Estaciones el %1 (ahora %2, %3):</translation>
    </message>
    <message>
        <source>nenhuma estação pesou nem está rodando neste dia</source>
        <translation>ninguna estación pesó ni está en marcha en este día</translation>
    </message>
    <message>
        <source>--metrics precisa de PORTA ou ENDEREÇO:PORTA</source>
        <translation>--metrics necesita PUERTO o DIRECCIÓN:PUERTO</translation>
    </message>
    <message>
        <source>monitor --window: o peso mínimo de um lado no gráfico do peso (padrão 10 kg, o da estação quando a espécie não tem outro); a estação confirmaria o primeiro peso estável acima dele depois de a balança ter ficado abaixo.</source>
        <translation>monitor --window: el peso mínimo de una media canal en el gráfico del peso (por defecto 10 kg, el de la estación cuando la especie no tiene otro); la estación confirmaría el primer peso estable por encima después de que la balanza haya quedado por debajo.</translation>
    </message>
    <message>
        <source>lote: o número do lote (LOTE_ABATE.NUMERO_LOTE).</source>
        <translation>lote: el número del lote (LOTE_ABATE.NUMERO_LOTE).</translation>
    </message>
    <message>
        <source>NUMERO</source>
        <translation>NUMERO</translation>
    </message>
    <message>
        <source>lote: a data do abate do lote (padrão: o mais recente com esse número). dia: o dia (padrão: hoje).</source>
        <translation>lote: la fecha de faena del lote (por defecto: el más reciente con ese número). dia: el día (por defecto: hoy).</translation>
    </message>
    <message>
        <source>Empresa (padrão 1).</source>
        <translation>Empresa (por defecto 1).</translation>
    </message>
    <message>
        <source>Grava as páginas A4 neste arquivo PDF.</source>
        <translation>Graba las páginas A4 en este archivo PDF.</translation>
    </message>
    <message>
        <source>Grava os lados pesados e estornados neste arquivo CSV (RFC 4180, UTF-8, ponto decimal; colunas data, lote, sequencia, lado, peso, classe, estacao, hora, estornado).</source>
        <translation>Graba las medias canales pesadas y anuladas en este archivo CSV (RFC 4180, UTF-8, punto decimal; columnas data, lote, sequencia, lado, peso, classe, estacao, hora, estornado).</translation>
    </message>
    <message>
        <source>pesagem-abate relatorio lote --lot NUMERO [--date D] --pdf ARQUIVO [--csv ARQUIVO]
     pesagem-abate relatorio dia [--date D] --pdf ARQUIVO [--csv ARQUIVO]</source>
        <translation>pesagem-abate relatorio lote --lot NUMERO [--date D] --pdf ARCHIVO [--csv ARCHIVO]
     pesagem-abate relatorio dia [--date D] --pdf ARCHIVO [--csv ARCHIVO]</translation>
    </message>
    <message>
        <source>lote: o extrato do lote para o pecuarista: empresa, pecuarista, ordem de compra, lote e data do abate, cabeças; uma linha por sequência de abate com os pesos dos lados A e B, o total da carcaça, a classe, a tipificação e o destino; lados estornados marcados (o estorno é conhecido pela fila de saída da rastreabilidade) e lados a pesar contados; os totais e a distribuição por classe, os mesmos números do resumo do lote da tela de pesagem. dia: uma página por linha de produção com os lotes e os seus totais, o peso das carcaças por grupo de espécie, os lados por hora e estação, as classes, os estornos e a fila de saída da rastreabilidade. Saída 1 quando o lote não existe ou o arquivo não pode ser gravado, 2 para opções erradas.</source>
        <translation>lote: el extracto del lote para el ganadero: empresa, ganadero, orden de compra, lote y fecha de faena, cabezas; una línea por secuencia de faena con los pesos de los lados A y B, el total de la canal, la clase, la tipificación y el destino; medias canales anuladas marcadas (la anulación se conoce por la cola de salida de trazabilidad) y medias canales por pesar contadas; los totales y la distribución por clase, las mismas cifras del resumen del lote de la pantalla de pesaje. dia: una página por línea de producción con los lotes y sus totales, el peso de las canales por grupo de especie, las medias canales por hora y estación, las clases, las anulaciones y la cola de salida de trazabilidad. Salida 1 cuando el lote no existe o el archivo no se puede grabar, 2 para opciones erróneas.</translation>
    </message>
    <message>
        <source>uso: pesagem-abate init-db [opções]   cria ou atualiza o banco da planta
     pesagem-abate run [opções]       abre a tela de pesagem da estação
     pesagem-abate run --screenshot ARQUIVO.png [--size LxA] [--language N]
                                      imagem da tela com o dia de demonstração
     pesagem-abate rastreabilidade OPERAÇÃO [opções]
                                      uma operação do serviço de rastreabilidade
     pesagem-abate estado [--date D]  as estações da planta: lados, ligações, fila
     pesagem-abate config check       a configuração em vigor e de onde vem cada valor
     pesagem-abate relatorio lote|dia [opções]
                                      extrato do lote, relatório do dia (PDF, CSV)
     pesagem-abate balanca monitor|detectar [opções]
                                      comissionar a balança da estação
     pesagem-abate etiqueta previa --layout N --png ARQUIVO
                                      prévia de uma etiqueta sem impressora
     pesagem-abate --help             esta ajuda; COMANDO --help: a do comando
</source>
        <translation>uso: pesagem-abate init-db [opciones]   crea o actualiza la base de la planta
     pesagem-abate run [opciones]       abre la pantalla de pesaje de la estación
     pesagem-abate run --screenshot ARCHIVO.png [--size ANCHOxALTO] [--language N]
                                        imagen de la pantalla con el día de demostración
     pesagem-abate rastreabilidade OPERACIÓN [opciones]
                                        una operación del servicio de trazabilidad
     pesagem-abate estado [--date D]    las estaciones de la planta: lados, conexiones, cola
     pesagem-abate config check         la configuración vigente y de dónde viene cada valor
     pesagem-abate relatorio lote|dia [opciones]
                                        extracto del lote, informe del día (PDF, CSV)
     pesagem-abate balanca monitor|detectar [opciones]
                                        poner en marcha la balanza de la estación
     pesagem-abate etiqueta previa --layout N --png ARCHIVO
                                        vista previa de una etiqueta sin impresora
     pesagem-abate --help               esta ayuda; COMANDO --help: la del comando
</translation>
    </message>
    <message>
        <source>--min-weight precisa de um peso em kg maior que zero</source>
        <translation>--min-weight necesita un peso en kg mayor que cero</translation>
    </message>
    <message>
        <source>peso mínimo %1 kg</source>
        <translation>peso mínimo %1 kg</translation>
    </message>
    <message>
        <source>confirmaria %1 kg</source>
        <translation>confirmaría %1 kg</translation>
    </message>
    <message>
        <source>diga lote ou dia</source>
        <translation>diga lote o dia</translation>
    </message>
    <message>
        <source>um relatório só, não %1</source>
        <translation>un informe solo, no %1</translation>
    </message>
    <message>
        <source>relatório desconhecido: %1 (lote ou dia)</source>
        <translation>informe desconocido: %1 (lote o dia)</translation>
    </message>
    <message>
        <source>lote precisa de --lot</source>
        <translation>lote necesita --lot</translation>
    </message>
    <message>
        <source>--lot não vale para dia</source>
        <translation>--lot no vale para dia</translation>
    </message>
    <message>
        <source>diga o arquivo: --pdf ARQUIVO, --csv ARQUIVO ou os dois</source>
        <translation>diga el archivo: --pdf ARCHIVO, --csv ARCHIVO o los dos</translation>
    </message>
    <message>
        <source>lote %1 de %2: lados pesados %3, a pesar %4, estornados %5</source>
        <translation>lote %1 del %2: medias canales pesadas %3, por pesar %4, anuladas %5</translation>
    </message>
    <message>
        <source>dia %1: linhas de produção %2, lotes %3</source>
        <translation>día %1: líneas de producción %2, lotes %3</translation>
    </message>
    <message>
        <source>lote ou dia</source>
        <translation>lote o dia</translation>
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
<context>
    <name>pesagem::relatorios::TextosRelatorio</name>
    <message>
        <source>não foi possível gravar %1: %2</source>
        <translation>no se pudo grabar %1: %2</translation>
    </message>
    <message>
        <source>não há lote %1 em %2 na empresa %3</source>
        <translation>no hay lote %1 el %2 en la empresa %3</translation>
    </message>
    <message>
        <source>não há lote %1 na empresa %2</source>
        <translation>no hay lote %1 en la empresa %2</translation>
    </message>
    <message>
        <source>o lote %1 não existe</source>
        <translation>el lote %1 no existe</translation>
    </message>
    <message>
        <source>não foi possível gravar %1</source>
        <translation>no se pudo grabar %1</translation>
    </message>
    <message>
        <source>página %1</source>
        <translation>página %1</translation>
    </message>
    <message>
        <source>Lotes</source>
        <translation>Lotes</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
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
        <source>Peso (kg)</source>
        <translation>Peso (kg)</translation>
    </message>
    <message>
        <source>kg/carcaça</source>
        <translation>kg/canal</translation>
    </message>
    <message>
        <source>@/carcaça</source>
        <translation>@/canal</translation>
    </message>
    <message>
        <source>Peso das carcaças inteiras: %1 — %2 carcaças, faixas de %3 kg</source>
        <translation>Peso de las canales enteras: %1 — %2 canales, intervalos de %3 kg</translation>
    </message>
    <message>
        <source>Lados pesados por hora e estação</source>
        <translation>Medias canales pesadas por hora y estación</translation>
    </message>
    <message>
        <source>Nenhum lado pesado.</source>
        <translation>Ninguna media canal pesada.</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Distribuição por classe (cabeças)</source>
        <translation>Distribución por clase (cabezas)</translation>
    </message>
    <message>
        <source>lote %1, sequência %2, lado %3%4</source>
        <translation>lote %1, secuencia %2, lado %3%4</translation>
    </message>
    <message>
        <source>Lados estornados: %1</source>
        <translation>Medias canales anuladas: %1</translation>
    </message>
    <message>
        <source>Fila de saída da rastreabilidade (eventos do dia, todas as linhas)</source>
        <translation>Cola de salida de trazabilidad (eventos del día, todas las líneas)</translation>
    </message>
    <message>
        <source>Relatório do dia %1</source>
        <translation>Informe del día %1</translation>
    </message>
    <message>
        <source>%1 · relatório do dia %2</source>
        <translation>%1 · informe del día %2</translation>
    </message>
    <message>
        <source>Nenhum lote neste dia.</source>
        <translation>Ningún lote en este día.</translation>
    </message>
    <message>
        <source>Linha %1</source>
        <translation>Línea %1</translation>
    </message>
    <message>
        <source>Linha %1 (%2)</source>
        <translation>Línea %1 (%2)</translation>
    </message>
    <message>
        <source>Relatório do dia %1 — %2</source>
        <translation>Informe del día %1 — %2</translation>
    </message>
    <message>
        <source>Lados pesados</source>
        <translation>Medias canales pesadas</translation>
    </message>
    <message>
        <source>Cabeças (Totais)</source>
        <translation>Cabezas (Totales)</translation>
    </message>
    <message>
        <source>linha DIF</source>
        <translation>línea DIF</translation>
    </message>
    <message>
        <source>estornado (%1)</source>
        <translation>anulada (%1)</translation>
    </message>
    <message>
        <source>estornado</source>
        <translation>anulada</translation>
    </message>
    <message>
        <source>a pesar</source>
        <translation>por pesar</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Lado A (kg)</source>
        <translation>Lado A (kg)</translation>
    </message>
    <message>
        <source>Lado B (kg)</source>
        <translation>Lado B (kg)</translation>
    </message>
    <message>
        <source>Carcaça (kg)</source>
        <translation>Canal (kg)</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Totais do lote</source>
        <translation>Totales del lote</translation>
    </message>
    <message>
        <source>Lados a pesar</source>
        <translation>Medias canales por pesar</translation>
    </message>
    <message>
        <source>Lados estornados</source>
        <translation>Medias canales anuladas</translation>
    </message>
    <message>
        <source>Lados na linha DIF</source>
        <translation>Medias canales en la línea DIF</translation>
    </message>
    <message>
        <source>Peso total (kg)</source>
        <translation>Peso total (kg)</translation>
    </message>
    <message>
        <source>Média por carcaça (kg)</source>
        <translation>Promedio por canal (kg)</translation>
    </message>
    <message>
        <source>Média por carcaça (@ de 15 kg)</source>
        <translation>Promedio por canal (@ de 15 kg)</translation>
    </message>
    <message>
        <source>Distribuição por classe</source>
        <translation>Distribución por clase</translation>
    </message>
    <message>
        <source>Cabeças</source>
        <translation>Cabezas</translation>
    </message>
    <message>
        <source>Total (kg)</source>
        <translation>Total (kg)</translation>
    </message>
    <message>
        <source>Média (kg)</source>
        <translation>Promedio (kg)</translation>
    </message>
    <message>
        <source>Extrato do lote %1</source>
        <translation>Extracto del lote %1</translation>
    </message>
    <message>
        <source>%1 · extrato do lote %2 de %3</source>
        <translation>%1 · extracto del lote %2 del %3</translation>
    </message>
    <message>
        <source>lote encerrado</source>
        <translation>lote cerrado</translation>
    </message>
    <message>
        <source>lote em pesagem</source>
        <translation>lote en pesaje</translation>
    </message>
    <message>
        <source>Data do abate</source>
        <translation>Fecha de faena</translation>
    </message>
    <message>
        <source>Ordem de compra</source>
        <translation>Orden de compra</translation>
    </message>
    <message>
        <source>Linha de produção</source>
        <translation>Línea de producción</translation>
    </message>
    <message>
        <source>Carcaças na sequência</source>
        <translation>Canales en la secuencia</translation>
    </message>
    <message>
        <source>Carcaças</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Pesos em kg como gravados pela estação. Um lado estornado foi retirado depois de pesado e não entra nos totais; &quot;a pesar&quot; ainda espera a balança.</source>
        <translation>Pesos en kg tal como los grabó la estación. Una media canal anulada se retiró después de pesada y no entra en los totales; &quot;por pesar&quot; todavía espera la balanza.</translation>
    </message>
</context>
</TS>
