# Benchmarks of the chat and on-map texts.
marok_benchmark(text_storage_frame DEPENDS marok_chat)

marok_benchmark(chat_lines DEPENDS marok_gamewindow marok_chat marok_config Qt5::Gui)
