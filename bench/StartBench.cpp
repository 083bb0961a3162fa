// Start-up of Kurvio2 beside a bare Qt window that shows one label, each run as a fresh
// process. Kurvio2 runs its own main; the bare window runs the smallest main that shows a
// label. Hooks in the child note the moments from the spawn on:
//   app    the application object is built (the first event is delivered),
//   paint  the first window has painted (the first event after its first paint events),
//   ready  the event loop runs, every window built (input reaches the program from here);
// the processor time the child used up to each of them (on a busy machine the wall clock
// mostly measures waiting), and the resident set size at ready. The iteration time is the
// spawn to the first paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

int kurvio2_main(int argc, char** argv);

namespace {

long long Jetzt(clockid_t uhr = CLOCK_MONOTONIC)
{
    timespec t{};
    clock_gettime(uhr, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// ---------------------------------------------------------------------------------------
// The child

bool Kind = false;
long long Zeitpunkt[3] = {0, 0, 0};  // app, paint, ready
long long Rechenzeit[3] = {0, 0, 0};

long long RssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& zeile : f.readAll().split('\n'))
        if (zeile.startsWith("VmRSS:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

class Beobachter : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        const long long t = Jetzt();
        if (!Zeitpunkt[0]) {
            Zeitpunkt[0] = t;
            Rechenzeit[0] = Jetzt(CLOCK_PROCESS_CPUTIME_ID);
        }
        if (e->type() == QEvent::Paint) {
            gemalt_ = true;
        } else if (gemalt_ && !Zeitpunkt[1]) {
            Zeitpunkt[1] = t;
            Rechenzeit[1] = Jetzt(CLOCK_PROCESS_CPUTIME_ID);
            // For profiling the way to the first paint alone.
            if (qEnvironmentVariableIsSet("START_BENCH_NUR_BILD"))
                std::_Exit(0);
        }
        return false;
    }

private:
    bool gemalt_ = false;
};

void Einhaengen()
{
    if (!Kind)
        return;
    qApp->installEventFilter(new Beobachter);
    // Fires in every pass of the event loop; the program's own loop is the first exec.
    auto* uhr = new QTimer(qApp);
    QObject::connect(uhr, &QTimer::timeout, [] {
        if (QThread::currentThread()->loopLevel() == 0 || !Zeitpunkt[1])
            return;
        Zeitpunkt[2] = Jetzt();
        Rechenzeit[2] = Jetzt(CLOCK_PROCESS_CPUTIME_ID);
        std::printf("%lld %lld %lld %lld %lld %lld %lld\n", Zeitpunkt[0], Zeitpunkt[1], Zeitpunkt[2], Rechenzeit[0],
                    Rechenzeit[1], Rechenzeit[2], RssKb());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    uhr->start(0);
}
Q_COREAPP_STARTUP_FUNCTION(Einhaengen)

int NackterMain(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Kurvio"));
    label.show();
    return app.exec();
}

// ---------------------------------------------------------------------------------------
// The benchmark

std::string Selbst;

// Runs one start-up of the given kind; false when the child failed.
bool Starten(const char* art, long long& start, long long (&t)[3], long long (&cpu)[3], long long& rss)
{
    int rohr[2];
    if (pipe(rohr) != 0)
        return false;
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    std::string arg = std::string("--kind=") + art;
    char* argv[] = {Selbst.data(), arg.data(), nullptr};
    pid_t pid = 0;
    start = Jetzt();
    const int fehler = posix_spawn(&pid, Selbst.c_str(), &aktionen, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&aktionen);
    close(rohr[1]);
    if (fehler != 0) {
        close(rohr[0]);
        return false;
    }
    std::string ausgabe;
    char puffer[256];
    ssize_t n = 0;
    while ((n = read(rohr[0], puffer, sizeof puffer)) > 0)
        ausgabe.append(puffer, std::size_t(n));
    close(rohr[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return std::sscanf(ausgabe.c_str(), "%lld %lld %lld %lld %lld %lld %lld", &t[0], &t[1], &t[2], &cpu[0], &cpu[1],
                       &cpu[2], &rss) == 7 &&
           WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Start(benchmark::State& State, const char* art)
{
    double app = 0, paint = 0, ready = 0, rss = 0, rechnen[3] = {0, 0, 0};
    for (auto _ : State) {
        long long start = 0, t[3] = {}, cpu[3] = {}, kb = 0;
        if (!Starten(art, start, t, cpu, kb)) {
            State.SkipWithError("the child failed");
            return;
        }
        State.SetIterationTime(double(t[1] - start) / 1e9);
        app += double(t[0] - start) / 1e6;
        paint += double(t[1] - start) / 1e6;
        ready += double(t[2] - start) / 1e6;
        rss += double(kb) / 1024;
        for (int i = 0; i < 3; ++i)
            rechnen[i] += double(cpu[i]) / 1e6;
    }
    const auto mittel = benchmark::Counter::kAvgIterations;
    State.counters["app_ms"] = benchmark::Counter(app, mittel);
    State.counters["paint_ms"] = benchmark::Counter(paint, mittel);
    State.counters["ready_ms"] = benchmark::Counter(ready, mittel);
    State.counters["app_cpu_ms"] = benchmark::Counter(rechnen[0], mittel);
    State.counters["paint_cpu_ms"] = benchmark::Counter(rechnen[1], mittel);
    State.counters["ready_cpu_ms"] = benchmark::Counter(rechnen[2], mittel);
    State.counters["rss_MB"] = benchmark::Counter(rss, mittel);
}

void StartNackt(benchmark::State& State)
{
    Start(State, "bare");
}

void StartKurvio2(benchmark::State& State)
{
    Start(State, "kurvio2");
}

}  // namespace

BENCHMARK(StartNackt)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(StartKurvio2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    if (argc > 1 && std::strncmp(argv[1], "--kind=", 7) == 0) {
        Kind = true;
        int n = 1;
        if (std::strcmp(argv[1] + 7, "kurvio2") == 0)
            return kurvio2_main(n, argv);
        return NackterMain(n, argv);
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Selbst = "/proc/self/exe";
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
