# The folders of src/ that make the logic library: every subsystem but the Qt layer. The main
# build and the fuzz build both take their sources from this one list.
set(VEXLOR_LOGIC_DIRS core state files commands shell script view create bezier curves xform export undo import)
