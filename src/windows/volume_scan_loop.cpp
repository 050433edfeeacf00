/*
 * Drives a batch window's scan one game at a time. Every control write goes through run.write,
 * which fails once the run is stopped. The loop returns false at the first such failure, and also
 * when a measurement reports stopped or the pause after a game is cut off. run.total and
 * run.current are written here so pause and stop labels can show the position.
 */
#include "windows/volume_scan_loop.h"

namespace quvolo {

bool run_volume_scan(VolumeScanRows& rows, ui::ReportList& working,
                     const VolumeScanContext& context, const ScanProgressControls& progress) {
    ScanRun& run = context.run;
    const int games = rows.games();
    run.total = games;
    ScanProgress shown(games);
    // The first write shows the empty progress; false means stopped before any game.
    if (!run.write([&] { shown.show(progress); })) {
        return false;
    }
    for (int game = 0; game < games; ++game) {
        run.current = game + 1;
        if (!run.write([&] { rows.show_measuring(game); })) {
            return false;
        }
        GameVolume volume;
        // Without addresses the volume stays default-constructed and nothing is requested.
        if (const std::optional<GameVolumeAddresses> addresses = rows.addresses(game)) {
            volume = measure_game_volume(*addresses, working, context);
        }
        if (volume.outcome == GameVolume::Outcome::stopped) {
            // Returns before show_result, so the row keeps its "measuring" text.
            return false;
        }
        shown.game_done(volume);
        const bool written = run.write([&] {
            rows.show_result(game, volume);
            shown.show(progress);
        });
        // The pause follows every game, the last one too.
        if (!written || !run.wait(context.pacer, kPauseAfterGame)) {
            return false;
        }
    }
    return true;
}

}  // namespace quvolo
