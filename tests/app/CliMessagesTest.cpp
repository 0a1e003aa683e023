#include "support/Columns.h"
#include "support/RunCli.h"
#include "support/SavedSystem.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

using namespace varnelo;
using namespace varnelo::test;

namespace {

// Wrong command lines: exit 2, nothing on standard output, and an Italian
// message, accents included, that names the argument or the file at fault.
TEST(CliMessages, AWrongCommandLineSaysWhatIsWrongAndWhere) {
    TestFolder t;
    savedSystem(t.folder(), "mio", {col(1, 2, 3, 4, 5), col(1, 2, 3, 4, 6)}, {});
    const std::string dir = " --cartella " + t.root.string();
    const std::string missing = (t / "nessuna").string();
    const std::string file = (t / "qor" / "mio.sse").string();
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {"sviluppa --sistema ''" + dir, "--sistema: il nome del sistema è vuoto"},
        {"spoglio --sistema '' --numeri 1,2,3,4,5" + dir, "--sistema: il nome del sistema è vuoto"},
        {"tabulato --sistema ''" + dir, "--sistema: il nome del sistema è vuoto"},
        {"metriche " + t.root.string(), t.root.string() + " è una cartella, non un file"},
        {"tabulato --sistema mio --cartella " + missing,
         "--cartella: la cartella " + missing + " non esiste"},
        {"sviluppa --numeri 1,2,3,4,5,6 --cartella " + missing,
         "--cartella: la cartella " + missing + " non esiste"},
        {"aggiorna-archivio --file " + file + " --cartella " + missing,
         "--cartella: la cartella " + missing + " non esiste"},
        {"spoglio --sistema mio --numeri 1,2,3,4,5 --cartella " + file,
         "--cartella: " + file + " non è una cartella"},
        {"tabulato --sistema mio --cartella", "Manca il valore dell'opzione --cartella"},
        {"ortogonale --numeri 1,2,3 --opzione 3", "--numeri: servono almeno 5 numeri"},
        {"applica-ridotto --numeri 1,2,3 --garanzia 3", "--numeri: servono almeno 5 numeri"},
        {"sviluppa --numeri 1,2,x", "--numeri: \"x\" non è un numero da 1 a 49"},
        {"sviluppa --numeri 1,2,2,3,4", "--numeri: il numero 2 è ripetuto"},
        {"sviluppa --numeri 1,2,3,4,5,", "--numeri: manca un numero dopo la virgola"},
        {"sviluppa --numeri ''", "--numeri: nessun numero"},
        {"spoglio --sistema mio --numeri 1,2,3,4,5 --numerone 1,2,3" + dir,
         "--numerone: al massimo due Numeroni (n oppure n,m)"},
        // The usage line comes with what was wrong in this command line.
        {"confronta mio mio" + dir, "Indicare l'operazione con --operazione"},
        {"confronta mio mio --operazione boh" + dir,
         "--operazione: \"boh\" non è tra or, and, xor, sottrazione, somma, uguali"},
        {"confronta mio --operazione or" + dir, "--operazione or vuole due sistemi"},
        {"confronta mio mio --operazione uguali" + dir, "--operazione uguali vuole un sistema"},
        {"unisci mio" + dir, "unisci vuole due sistemi"},
        {"unisci mio mio --elimina 7" + dir, "--elimina: il valore deve essere 5, 4, 3 o 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Codice = \n"), std::string::npos) << r.err;
    }
    // A folder without the archive is not a program folder: the update says so.
    const TestFolder bare(TestFolder::Bare{}, "vuota");
    const CliResult update =
        runCli("aggiorna-archivio --file " + file + " --cartella " + bare.root.string());
    EXPECT_EQ(update.status, 1);
    EXPECT_EQ(update.out, "");
    EXPECT_NE(update.err.find("Nella cartella " + bare.root.string() +
                              " manca l'archivio enal/archivio.cna"),
              std::string::npos)
        << update.err;
    // Input that cannot be read is a failure of the run, not of the command line.
    const auto err = t / "err";
    const std::string unreadable = std::string(VARNELO_CLI_PATH) + " metriche < " +
                                   t.root.string() + " > /dev/null 2> " + err.string();
    EXPECT_EQ(WEXITSTATUS(std::system(unreadable.c_str())), 1);
    EXPECT_NE(readFile(err).find("Errore di lettura dello standard input"), std::string::npos)
        << readFile(err);
}

} // namespace
