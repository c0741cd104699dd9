import { FileVideo, FolderOpen, LoaderCircle, Save, Video } from 'lucide-react';
import { useMemo, useState } from 'react';
import { saveBlob } from '../../bridge/saveBlob';
import { formatByteSize } from '../../lib/byteSize';
import { CoreWorker } from '../../lib/core/coreWorkerClient';
import type { VideoTasks } from './videoMetadataWorker';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { FindingGroups } from '../../lib/metadata';
import {
  EditorPane,
  EmptyState,
  NoticeBanner,
  notifications,
  OpenFilePrompt,
  OptionSwitch,
  patchFile,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  useFileChooser,
} from '../../widgets';
import { VIDEO_METADATA_FAQ } from './faq';
import { INSPECTION_TASK, INSPECTION_TIME_LIMIT_MS, startVideoWorker, type VideoInput, type VideoResult } from './inspection';
import {
  ACCEPTED_TYPES,
  LOCAL_NOTE,
  MEDIA_TYPES,
  NO_METADATA,
  READ_FAILED,
  SAVE_FAILED,
  savedNotice,
  SIZE_LIMIT,
  statusText,
  tooLarge,
} from './texts';
import './videoMetadata.css';

export function VideoMetadataCleaner() {
  const [file, setFile] = useState<File | null>(null);
  const [clearDates, setClearDates] = useState(true);
  const [removeMetadataTracks, setRemoveMetadataTracks] = useState(true);
  const [keepFonts, setKeepFonts] = useState(true);
  const [error, setError] = useState('');
  const [notice, setNotice] = useState('');
  const [saving, setSaving] = useState(false);

  // A newer inspection supersedes an older one: the hook stops the worker's run.
  const input = useMemo<VideoInput | null>(
    () => (file ? { file, options: { clearDates, removeMetadataTracks, keepFonts } } : null),
    [file, clearDates, removeMetadataTracks, keepFonts],
  );
  const run = useCoreTask(input, INSPECTION_TASK);
  const result: VideoResult | null = run.value;
  const inspection = result?.ok ? result.value : null;
  const failure = run.failure ?? (result && !result.ok ? result.message || READ_FAILED : '');

  const open = (files: readonly File[]) => {
    const chosen = files[0];
    if (!chosen) return;
    setNotice('');
    if (chosen.size > SIZE_LIMIT) {
      setError(tooLarge(chosen.size));
      return;
    }
    setError('');
    setFile(chosen);
  };
  const chooser = useFileChooser({ accept: ACCEPTED_TYPES, onFiles: open });

  const save = async () => {
    if (!file || !inspection) return;
    setSaving(true);
    setNotice('');
    const worker = new CoreWorker<VideoTasks>(startVideoWorker);
    try {
      const patched = await patchFile(file, inspection.patches, MEDIA_TYPES[inspection.format]);
      if (!patched.ok) throw new Error(patched.error);
      const options = { clearDates, removeMetadataTracks, keepFonts };
      const [after, name] = await Promise.all([
        worker.call('inspect', [{ file: patched.value, options }], { timeoutMs: INSPECTION_TIME_LIMIT_MS }),
        worker.call('outputName', [file.name, inspection.format], { timeoutMs: INSPECTION_TIME_LIMIT_MS }),
      ]);
      const outputName = name.ok ? name.value : file.name;
      const saved = await saveBlob(patched.value, outputName);
      if (!saved) return;
      notifications.success(`Saved ${outputName}.`);
      const removed = inspection.findings.filter((finding) => finding.removable).length;
      const left = after.ok && after.value.ok ? after.value.value.findings.filter((finding) => finding.removable) : [];
      setNotice(savedNotice(removed, inspection.warnings, left.map((finding) => finding.label)));
    } catch (failed) {
      notifications.error(failed instanceof Error && failed.message ? failed.message : SAVE_FAILED);
    } finally {
      worker.terminate();
      setSaving(false);
    }
  };

  const busy = run.pending || saving;
  const matroska = inspection?.format === 'mkv' || inspection?.format === 'webm';
  const toolbar = (
    <>
      {chooser.input}
      <ToolbarTextButton icon={FolderOpen} onClick={chooser.open}>
        Open video
      </ToolbarTextButton>
      <OptionSwitch label="Clear dates" checked={clearDates} onCheckedChange={setClearDates} />
      <OptionSwitch label="Remove metadata tracks" checked={removeMetadataTracks} onCheckedChange={setRemoveMetadataTracks} />
      {matroska && <OptionSwitch label="Keep fonts" checked={keepFonts} onCheckedChange={setKeepFonts} />}
      <button
        type="button"
        className="form-button form-button--primary video-metadata-save"
        disabled={!inspection || busy}
        onClick={() => void save()}
      >
        {saving ? <LoaderCircle size={14} className="metadata-spinner" aria-hidden="true" /> : <Save size={14} aria-hidden="true" />}
        Save clean copy
      </button>
    </>
  );

  const shownError = error || failure;
  const first = (
    <EditorPane title="Video">
      {file ? (
        <div className="video-metadata-file">
          <div className="video-metadata-name">
            <FileVideo size={16} aria-hidden="true" />
            <span>{file.name}</span>
            <span className="video-metadata-size">{formatByteSize(file.size)}</span>
          </div>
          <p className="video-metadata-note">{LOCAL_NOTE}</p>
          {inspection?.warnings.map((warning) => (
            <p key={warning} className="video-metadata-warning">
              {warning}
            </p>
          ))}
        </div>
      ) : (
        <OpenFilePrompt
          icon={Video}
          title="Drop a video here or click to open"
          hint="MP4, MOV, M4V, 3GP, MKV, or WebM. The video stays on this device."
          onClick={chooser.open}
        />
      )}
    </EditorPane>
  );

  const second = (
    <EditorPane title="Metadata" scroll>
      {!file || !inspection ? (
        <EmptyState icon={FileVideo} title="No video" hint="The metadata of the video shows here." />
      ) : inspection.findings.some((finding) => finding.removable) || inspection.findings.length > 0 ? (
        <div className="video-metadata-findings">
          {!inspection.findings.some((finding) => finding.removable) && <p className="video-metadata-note">{NO_METADATA}</p>}
          <FindingGroups findings={inspection.findings} removed={(finding) => finding.removable} />
        </div>
      ) : (
        <p className="video-metadata-note">{NO_METADATA}</p>
      )}
    </EditorPane>
  );

  const removable = inspection ? inspection.findings.filter((finding) => finding.removable).length : 0;
  return (
    <ToolWorkspace
      id="video-metadata"
      toolbar={toolbar}
      notice={
        shownError || notice ? (
          <>
            {shownError && <NoticeBanner tone="error">{shownError}</NoticeBanner>}
            {notice && <NoticeBanner tone="success">{notice}</NoticeBanner>}
          </>
        ) : undefined
      }
      first={first}
      second={second}
      status={statusText(run.pending, inspection?.format ?? null, file?.size ?? 0, removable, inspection?.hasAi ?? false, inspection?.hasLocation ?? false)}
      help={<ToolFaq items={VIDEO_METADATA_FAQ} />}
      onFileDrop={open}
    />
  );
}
