/// <reference lib="webworker" />
// Replaces fetch and XMLHttpRequest in PDF.js's worker: a request for a bundled file
// goes to the interface's own copy, anything else fails with the tool's message.
import { bundledUrl, couldNotLoad, requestedFile } from './pdfjsAssets';

const scope = self as unknown as DedicatedWorkerGlobalScope;
const realFetch = scope.fetch.bind(scope);
// Typed through globalThis: the worker's own type list leaves XMLHttpRequest out here.
const requestScope = globalThis as unknown as { XMLHttpRequest: typeof XMLHttpRequest };
const RealRequest = requestScope.XMLHttpRequest;

function addressOf(input: RequestInfo | URL): string {
  return input instanceof Request ? input.url : String(input);
}

scope.fetch = async (input: RequestInfo | URL, init?: RequestInit) => {
  const asked = addressOf(input);
  const own = bundledUrl(asked);
  let response: Response;
  try {
    response = await realFetch(own, init);
  } catch {
    throw new Error(couldNotLoad(requestedFile(asked)));
  }
  if (!response.ok) throw new Error(couldNotLoad(requestedFile(asked)));
  return response;
};

// The colour-management decoder and the CMYK profile are read with synchronous requests.
class BundledRequest extends RealRequest {
  private asked = '';

  override open(method: string, url: string | URL, async = true, user?: string | null, password?: string | null): void {
    this.asked = String(url);
    super.open(method, bundledUrl(this.asked), async, user, password);
  }

  override send(body?: Document | XMLHttpRequestBodyInit | null): void {
    try {
      super.send(body);
    } catch {
      throw new Error(couldNotLoad(requestedFile(this.asked)));
    }
    if (this.readyState === RealRequest.DONE && (this.status < 200 || this.status >= 300)) {
      throw new Error(couldNotLoad(requestedFile(this.asked)));
    }
  }
}

requestScope.XMLHttpRequest = BundledRequest;
