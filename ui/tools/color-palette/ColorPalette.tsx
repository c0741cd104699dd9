import { useCallback, useMemo, useState } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { ChoiceTabs, ToolFaq, ToolForm, useDebouncedValue } from '../../widgets';
import { ContrastCard } from './ContrastCard';
import { ConverterCard } from './ConverterCard';
import { GradientBuilder } from './GradientBuilder';
import { PaletteCard } from './PaletteCard';
import { SimulatorCard } from './SimulatorCard';
import { REPORT_TASK, colorPaletteCore } from './colorPaletteCore';
import { COLOR_FAQ } from './faq';
import { commitRecent, readRecent } from './recentColors';
import { useLoadedCore } from './useLoadedCore';
import './colorPalette.css';

type Tab = 'colors' | 'gradient';
const TABS = [
  { value: 'colors', label: 'Colors' },
  { value: 'gradient', label: 'Gradient' },
] as const;

export function ColorPalette() {
  const [tab, setTab] = useState<Tab>('colors');
  const [text, setText] = useState('#3b82f6');
  const [paletteType, setPaletteType] = useState('tints');
  const [severity, setSeverity] = useState(100);
  const [compareList, setCompareList] = useState('#d32f2f, #388e3c, #1976d2, #f9a825');
  const core = useLoadedCore();
  const isColor = useCallback((entry: string) => (core ? colorPaletteCore(core).report(entry, 'tints', 0).ok : true), [core]);
  const [recent, setRecent] = useState<string[] | null>(null);
  const stored = useMemo(() => (core ? readRecent(isColor) : []), [core, isColor]);
  const shownRecent = recent ?? stored;

  const reportSeverity = useDebouncedValue(severity);
  const input = useMemo(() => ({ text, paletteType, severity: reportSeverity }), [text, paletteType, reportSeverity]);
  const outcome = useCoreTask(input, REPORT_TASK).value;
  const report = outcome?.ok ? outcome.value : null;

  const commit = (hexa?: string) => {
    const value = hexa ?? report?.color.hexa;
    if (value) setRecent(commitRecent(shownRecent, value));
  };

  return (
    <ToolForm title="Color Palette" description="Convert colors, build palettes, check contrast, simulate color vision and build gradients." status={report ? 'Ready' : 'Invalid input'}>
      <ChoiceTabs label="Color tools" choices={TABS} value={tab} onChange={setTab} />
      {tab === 'colors' ? (
        <>
          <ConverterCard
            text={text}
            color={report?.color ?? null}
            recent={shownRecent}
            onText={setText}
            onCommit={commit}
            onEdit={(edited) => {
              const made = core && colorPaletteCore(core).report(edited, 'tints', 0);
              if (!made || !made.ok) return;
              setText(made.value.color.hexa);
              commit(made.value.color.hexa);
            }}
          />
          <PaletteCard
            type={paletteType}
            swatches={report?.palette ?? null}
            onType={setPaletteType}
            onUse={(hex) => {
              setText(hex);
              commit(hex);
            }}
            onCompare={setCompareList}
          />
          <ContrastCard working={report ? text.trim() : null} />
          <SimulatorCard report={report} severity={severity} onSeverity={setSeverity} compareList={compareList} onCompareList={setCompareList} />
          <ToolFaq items={COLOR_FAQ} />
        </>
      ) : (
        <GradientBuilder />
      )}
    </ToolForm>
  );
}
