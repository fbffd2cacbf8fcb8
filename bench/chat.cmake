# Benchmarks of the chat and on-map texts.
marok_benchmark(text_storage_frame DEPENDS marok_chat)

marok_benchmark(chat_lines DEPENDS marok_gamewindow marok_chat marok_config Qt5::Gui)

# A flood of say lines through the live receive road, the session, the local chat and its view
# beside the same packets through a bare road: messages a second, the longest turn and the heap
# per kept line.
marok_benchmark(chat_flood DEPENDS marok_client marok_game marok_gamewindow marok_chat marok_protocol marok_network marok_config
                Qt5::Quick)
